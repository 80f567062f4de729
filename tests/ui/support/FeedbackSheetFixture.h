#pragma once

#include "app/AppModelFixture.h"
#include "app/viewmodels/FeedbackViewModel.h"
#include "support/EventLoopTurn.h"
#include "support/MakerSiteServer.h"
#include "support/PngBytes.h"
#include "support/ScreenPictures.h"
#include "support/SheetOpening.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"
#include "ui/support/FeedbackCaptures.h"
#include "ui/support/FeedbackMessageEdit.h"
#include "ui/support/FeedbackPreview.h"
#include "ui/support/FeedbackSheet.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The feedback sheet over a window of its own, on the real model, its sending to the loopback
// maker's site with time-outs short enough for a test; French, light look, motion allowed.
class FeedbackSheetFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { preparePictures(); }

    void SetUp() override {
        ASSERT_TRUE(site.isRunning());
        applyAppearance(*qApp, AppAppearance::light, false);
        setApplicationReducesMotion(false);
        fakes.services.makerSite = site.site();
        fakes.services.feedbackTimeouts = {std::chrono::milliseconds(1500),
                                           std::chrono::milliseconds(3000),
                                           std::chrono::milliseconds(3000)};
        model = fakes.makeModel();
        host.resize(800, 600);
        setEnvironmentLanguage(&host, AppLanguage::french);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override {
        delete sheet.data();
        applyAppearance(*qApp, AppAppearance::light, false);
    }

    void open() {
        model->feedback().presentFeedback();
        sheet = openSheetOver<FeedbackSheet>(host, model->feedback(), viewModel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        settle();
    }

    static void settle() { processEventsAndDeletions(); }

    // A person's paste over the whole message: the clipboard's text through the editor's own
    // paste, turns of the loop until a long one is all in.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        sheet->messageEditor()->selectAll();
        sheet->messageEditor()->paste();
        while (sheet->messageEditor()->isPasting())
            QCoreApplication::processEvents();
        settle();
    }

    // Drags `data` over the captures and drops it, as the desktop delivers a drop.
    void drop(QMimeData& data) {
        QWidget* zone = sheet->captures()->dropZone();
        const QPoint middle = zone->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &enter);
        ASSERT_TRUE(enter.isAccepted());
        EXPECT_TRUE(sheet->captures()->isDropTargeted());
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &dropped);
        EXPECT_FALSE(sheet->captures()->isDropTargeted());
    }

    // Waits until the model has prepared what it was given.
    bool prepared() const {
        return QTest::qWaitFor(
            [this] {
                return model->feedback().feedbackImagesInPreparation() == 0 &&
                       viewModel->state().imagesInPreparation == 0;
            },
            20000);
    }

    MakerSiteServer site;
    ModelServices fakes;
    std::unique_ptr<AppModel> model;
    QWidget host;
    FeedbackViewModel* viewModel = nullptr;
    QPointer<FeedbackSheet> sheet;
};

} // namespace vistrel::testing
