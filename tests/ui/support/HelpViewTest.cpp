// The help window's content: the compiled-in manual in each language, the page that says it is
// missing, which links load, open in the browser or do nothing, back and forward, and the text
// size applied without loading the page again.
#include "ui/support/HelpView.h"

#include "app/AppModelFixture.h"
#include "app/LocalHelp.h"
#include "app/viewmodels/ShellViewModel.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray pngBytes() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Where the browser shows the link to `href`, in its viewport's coordinates.
std::optional<QPoint> linkPlace(QTextBrowser& browser, const QString& href) {
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            return browser.cursorRect(cursor).center();
        }
    return std::nullopt;
}

class HelpViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        fakes.services.openExternalUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        model = fakes.makeModel();
        shell = std::make_unique<ShellViewModel>(*model);
    }

    // The help window as the shell makes it: the view in a window of the interface language.
    void openWindow(const QString& root) {
        window = std::make_unique<QWidget>();
        setEnvironmentLanguage(window.get(), model->appLanguage());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view = new HelpView(*shell, root, window.get());
        layout->addWidget(view);
        window->resize(960, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    void click(const QString& href) {
        HelpBrowser* browser = view->browser();
        const std::optional<QPoint> place = linkPlace(*browser, href);
        ASSERT_TRUE(place) << href.toStdString();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, *place);
        QCoreApplication::processEvents();
    }

    testing::ModelServices fakes;
    std::vector<QUrl> opened;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ShellViewModel> shell;
    std::unique_ptr<QWidget> window;
    HelpView* view = nullptr;
};

TEST(LocalHelpBundleTest, TheCompiledInManualHasEveryLanguage) {
    for (const AppLanguage language : allAppLanguages) {
        const std::optional<QUrl> found = localManualURL(language, bundledHelpRoot());
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, QUrl(QStringLiteral("qrc:/help/") + languageCode(language) +
                               QStringLiteral("/index.html")));
        EXPECT_EQ(helpNavigationDecision(*found, bundledHelpRoot(), true),
                  HelpNavigationDecision::allow);
    }
    EXPECT_EQ(helpNavigationDecision(QUrl(QStringLiteral("qrc:/help")), bundledHelpRoot(), true),
              HelpNavigationDecision::cancel);
    EXPECT_EQ(helpNavigationDecision(QUrl(QStringLiteral("qrc:/i18n/vistrel_en.qm")),
                                     bundledHelpRoot(), true),
              HelpNavigationDecision::cancel);
}

TEST_F(HelpViewTest, TheManualOfTheLanguageItsPagesAndItsPictures) {
    openWindow(bundledHelpRoot());
    ASSERT_NE(view->browser(), nullptr);
    HelpBrowser* browser = view->browser();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/fr/index.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Manuel de Vistrel"));
    testing::pictureStandardVariants(*window, QStringLiteral("manual"));
    click(QStringLiteral("#fenetre"));
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("fenetre"));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);

    // A page of its own, and back to the contents from it.
    click(QStringLiteral("problemes.html"));
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/fr/problemes.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Résoudre un problème"));
    testing::pictureStandardVariants(*window, QStringLiteral("troubleshooting"));
    testing::pictureState(*window, QStringLiteral("troubleshooting"),
                          {AppAppearance::light, {AppLanguage::french}, AppTextSize::large});
    applyAppearance(*qApp, AppAppearance::light, false);
    setEnvironmentTextSize(window.get(), AppTextSize::standard);
    click(QStringLiteral("index.html"));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Manuel de Vistrel"));

    // A page with a picture of the screen it describes, scrolled to it.
    click(QStringLiteral("deploiement.html"));
    click(QStringLiteral("#plan"));
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/fr/deploiement.html#plan")));
    testing::pictureStandardVariants(*window, QStringLiteral("deployment-picture"));
    // Before, the open manual stayed in the language it was opened in.
    setEnvironmentLanguage(window.get(), AppLanguage::italian);
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/it/deploiement.html#plan")));
    setEnvironmentLanguage(window.get(), AppLanguage::french);
    QCoreApplication::processEvents();

    // Opened in Italian, the Italian manual and its own pictures.
    AppModelTestAccess(*model).setAppLanguage(AppLanguage::italian);
    QCoreApplication::processEvents();
    openWindow(bundledHelpRoot());
    browser = view->browser();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/it/index.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Manuale di Vistrel"));
    testing::pictureState(*window, QStringLiteral("manual-opened-in-italian"),
                          {AppAppearance::light, {AppLanguage::italian}});
    click(QStringLiteral("manuel.html"));
    click(QStringLiteral("#volets"));
    testing::pictureState(*window, QStringLiteral("manual-panes-in-italian"),
                          {AppAppearance::dark, {AppLanguage::italian}});
    applyAppearance(*qApp, AppAppearance::light, false);

    AppModelTestAccess(*model).setAppLanguage(AppLanguage::dutch);
    QCoreApplication::processEvents();
    openWindow(bundledHelpRoot());
    EXPECT_EQ(view->browser()->source(), QUrl(QStringLiteral("qrc:/help/nl/index.html")));
    EXPECT_EQ(view->browser()->documentTitle(), QStringLiteral("Handleiding van Vistrel"));
}

TEST_F(HelpViewTest, WithoutAManualAPageSaysSo) {
    QTemporaryDir empty;
    openWindow(empty.path());
    EXPECT_EQ(view->browser(), nullptr);
    ASSERT_NE(view->placeholderTitle(), nullptr);
    EXPECT_EQ(view->placeholderTitle()->text(), QStringLiteral("Aide Vistrel"));
    testing::pictureStandardVariants(*window, QStringLiteral("placeholder"));
    setEnvironmentLanguage(window.get(), AppLanguage::english);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->placeholderTitle()->text(), QStringLiteral("Vistrel Help"));
}

TEST_F(HelpViewTest, OnlyPagesOfTheManualLoadAndOnlySecureLinksLeaveIt) {
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("Help"));
    write(folder.filePath(QStringLiteral("x.png")), pngBytes());
    write(folder.filePath(QStringLiteral("outside.html")), "<html><body>dehors</body></html>");
    write(root + QStringLiteral("/fr/inside.png"), pngBytes());
    write(root + QStringLiteral("/fr/deux.html"),
          "<html><head><title>Deux</title></head><body><p>deux</p></body></html>");
    write(root + QStringLiteral("/fr/index.html"), R"html(<html><head><title>Un</title></head><body>
<p><a href="http://example.org/">http</a></p>
<p><a href="mailto:ada@example.org">mail</a></p>
<p><a href="javascript:alert(1)">script</a></p>
<p><a href="file:///etc/passwd">passwd</a></p>
<p><a href="../../outside.html">outside</a></p>
<p><a href="https://ada:secret@example.org/">login</a></p>
<p><a href="https:///nohost">nohost</a></p>
<p><a href="https://example.org/guide">guide</a></p>
<p><a href="deux.html">deux</a></p>
<p><img src="../../x.png"> <img src="inside.png"></p>
</body></html>)html");
    openWindow(root);
    HelpBrowser* browser = view->browser();
    ASSERT_NE(browser, nullptr);
    const QUrl first = browser->source();
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Un"));
    // A picture outside the manual is never read; one inside is.
    // What the page holds of a picture: its bytes, or the image made of them.
    const auto loaded = [&](const char* relative) {
        const QVariant held = browser->document()->resource(
            QTextDocument::ImageResource, first.resolved(QUrl(QString::fromLatin1(relative))));
        if (held.typeId() == QMetaType::QImage)
            return !held.value<QImage>().isNull();
        if (held.typeId() == QMetaType::QPixmap)
            return !held.value<QPixmap>().isNull();
        return !held.toByteArray().isEmpty();
    };
    EXPECT_FALSE(loaded("../../x.png"));
    EXPECT_TRUE(loaded("inside.png"));

    for (const char* href : {"http://example.org/", "mailto:ada@example.org", "javascript:alert(1)",
                             "file:///etc/passwd", "../../outside.html",
                             "https://ada:secret@example.org/", "https:///nohost"}) {
        click(QString::fromLatin1(href));
        EXPECT_EQ(browser->source(), first) << href;
        EXPECT_EQ(browser->documentTitle(), QStringLiteral("Un")) << href;
    }
    EXPECT_TRUE(opened.empty());
    click(QStringLiteral("https://example.org/guide"));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/guide"))});
    EXPECT_EQ(browser->source(), first) << "the page stays";

    click(QStringLiteral("deux.html"));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Deux"));
    // Alt+← and Alt+→, wherever the focus is in the window.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser->source(), first);
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Deux"));
}

TEST_F(HelpViewTest, TheTextSizeScalesThePageWithoutLoadingItAgain) {
    openWindow(bundledHelpRoot());
    HelpBrowser* browser = view->browser();
    click(QStringLiteral("#fenetre"));
    const QUrl source = browser->source();
    const int back = browser->backwardHistoryCount();
    const qreal standard = browser->document()->defaultFont().pointSizeF();
    setEnvironmentTextSize(window.get(), AppTextSize::large);
    QCoreApplication::processEvents();
    const qreal large = browser->document()->defaultFont().pointSizeF();
    EXPECT_NEAR(large / standard, 1.3 / 1.15, 0.02);
    EXPECT_EQ(browser->source(), source);
    EXPECT_EQ(browser->backwardHistoryCount(), back);
    setEnvironmentTextSize(window.get(), AppTextSize::small);
    QCoreApplication::processEvents();
    EXPECT_NEAR(browser->document()->defaultFont().pointSizeF() / standard, 1.0 / 1.15, 0.02);
}

} // namespace
} // namespace vistrel
