/*
 * Takes one picture of a window per interface language and stores a reduced PNG copy of each.
 * Every round runs the caller's hook, takes the picture, then converts, narrows and writes it. The
 * window's earlier state is read before the first round and put back after the last.
 */
#include "support/HelpPictures.h"

#include "core/LocalizedText.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel::testing {

namespace {

// The widest picture the help window's text column shows whole at its opening size.
constexpr int helpPictureWidth = 860;

} // namespace

void pictureForHelp(QWidget& window, const QString& name, QSize size,
                    const std::function<void(AppLanguage)>& prepare) {
    const QSize before = window.size();
    // The look is read from the application's palette, but language and text size from the
    // window's own environment.
    const PictureVariant restored{isDark(QApplication::palette()) ? AppAppearance::dark
                                                                  : AppAppearance::light,
                                  {environmentLanguage(&window)},
                                  environmentTextSize(&window)};
    window.resize(size);
    for (const AppLanguage language : allAppLanguages) {
        // An empty `prepare`, the default, would throw std::bad_function_call if called.
        if (prepare)
            prepare(language);
        const QImage picture = pictureState(window, QStringLiteral("help-") + name,
                                            {AppAppearance::light, {language}});
        const QString folder = QDir(picturesRoot())
                                   .filePath(QStringLiteral("help/") + languageCode(language) +
                                             QStringLiteral("/images"));
        ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        // QSaveFile replaces the target only at `commit`, so a failed write leaves an earlier
        // picture intact.
        QSaveFile file(QDir(folder).filePath(name + QStringLiteral(".png")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
        QImageWriter writer(&file, "png");
        // Qt's PNG writer turns a low quality into a high compression; the pixels stay.
        writer.setQuality(0);
        QImage shown = picture.convertToFormat(QImage::Format_RGB888);
        // Scaling keeps the proportions: 1720x1000 becomes 860x500. A picture of 860 or less keeps
        // its size and is not enlarged.
        if (shown.width() > helpPictureWidth)
            shown = shown.scaledToWidth(helpPictureWidth, Qt::SmoothTransformation);
        ASSERT_TRUE(writer.write(shown)) << writer.errorString().toStdString();
        ASSERT_TRUE(file.commit()) << file.fileName().toStdString();
    }
    window.resize(before);
    applyVariant(window, restored);
}

} // namespace vistrel::testing
