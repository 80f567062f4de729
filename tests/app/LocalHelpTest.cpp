#include "app/LocalHelp.h"

#include "AppModelFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void writePage(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>manuel</body></html>");
}

void link(const QString& target, const QString& at) {
    ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
}

// A manual tree in a temporary folder: "Help" with French, English and Dutch pages, and
// beside it, outside the manual, a folder a link may lead to.
class LocalHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        root = folder.filePath(QStringLiteral("Help"));
        writePage(root + QStringLiteral("/fr/index.html"));
        writePage(root + QStringLiteral("/fr/images/logo.png"));
        writePage(folder.filePath(QStringLiteral("outside/index.html")));
    }

    QUrl page(const QString& relative, const QString& fragment = {}) const {
        QUrl url = QUrl::fromLocalFile(root + relative);
        if (!fragment.isEmpty())
            url.setFragment(fragment);
        return url;
    }

    QTemporaryDir folder;
    QString root;
};

TEST_F(LocalHelpTest, ThePageOfTheLanguageElseFrenchElseNone) {
    writePage(root + QStringLiteral("/en/index.html"));
    // A language folder that is a link: inside the manual it counts, outside it does not.
    link(root + QStringLiteral("/en"), root + QStringLiteral("/it"));
    link(folder.filePath(QStringLiteral("outside")), root + QStringLiteral("/nl"));
    // A page that is a folder is no page.
    QDir().mkpath(root + QStringLiteral("/pt/index.html"));
    const QString resolvedRoot = QFileInfo(root).canonicalFilePath();
    struct Case {
        AppLanguage language;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {AppLanguage::french, resolvedRoot + QStringLiteral("/fr/index.html")},
        {AppLanguage::english, resolvedRoot + QStringLiteral("/en/index.html")},
        {AppLanguage::italian, resolvedRoot + QStringLiteral("/en/index.html")},
        {AppLanguage::dutch, resolvedRoot + QStringLiteral("/fr/index.html")},
        {AppLanguage::portuguese, resolvedRoot + QStringLiteral("/fr/index.html")},
        {AppLanguage::spanish, resolvedRoot + QStringLiteral("/fr/index.html")},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> found = localManualURL(c.language, root);
        ASSERT_TRUE(found) << rawValue(c.language).toStdString();
        EXPECT_EQ(found->toLocalFile(), *c.expected) << rawValue(c.language).toStdString();
    }

    // Without French, a language without its own page has none; without the folder, nothing.
    QFile::remove(root + QStringLiteral("/fr/index.html"));
    EXPECT_EQ(localManualURL(AppLanguage::spanish, root), std::nullopt);
    EXPECT_EQ(localManualURL(AppLanguage::french, folder.filePath(QStringLiteral("none"))),
              std::nullopt);
    // The root itself may be a link; what it leads to is the manual.
    link(root, folder.filePath(QStringLiteral("HelpLink")));
    EXPECT_TRUE(localManualURL(AppLanguage::english, folder.filePath(QStringLiteral("HelpLink"))));
}

TEST_F(LocalHelpTest, OnlyPagesInsideTheManualLoadAndOnlySecureLinksLeaveIt) {
    link(folder.filePath(QStringLiteral("outside")), root + QStringLiteral("/fr/elsewhere"));
    link(root + QStringLiteral("/fr/images"), root + QStringLiteral("/fr/pictures"));
    using D = HelpNavigationDecision;
    struct Case {
        QUrl url;
        bool activatedByUser;
        D expected;
    };
    const Case cases[] = {
        {page(QStringLiteral("/fr/index.html")), false, D::allow},
        {page(QStringLiteral("/fr/index.html"), QStringLiteral("captures")), true, D::allow},
        {page(QStringLiteral("/fr/pictures/logo.png")), false, D::allow},
        // The root itself, what a link leads to outside it, and what is not there.
        {QUrl::fromLocalFile(root), true, D::cancel},
        {page(QStringLiteral("/fr")), true, D::cancel},
        {page(QStringLiteral("/fr/elsewhere/index.html")), true, D::cancel},
        {page(QStringLiteral("/../outside/index.html")), true, D::cancel},
        {page(QStringLiteral("/../../../etc/passwd")), true, D::cancel},
        {page(QStringLiteral("/fr/missing.html")), true, D::cancel},
        {QUrl(QStringLiteral("file://remote.example/") + root + QStringLiteral("/fr/index.html")),
         true, D::cancel},
        {QUrl(QStringLiteral("https://example.org/guide")), true, D::openInBrowser},
        {QUrl(QStringLiteral("HTTPS://example.org/")), true, D::openInBrowser},
        // Not followed by the user: a script or a redirection.
        {QUrl(QStringLiteral("https://example.org/guide")), false, D::cancel},
        {QUrl(QStringLiteral("http://example.org/")), true, D::cancel},
        {QUrl(QStringLiteral("mailto:someone@example.org")), true, D::cancel},
        {QUrl(QStringLiteral("javascript:alert(1)")), true, D::cancel},
        {QUrl(QStringLiteral("https://user@example.org/")), true, D::cancel},
        {QUrl(QStringLiteral("https://user:secret@example.org/")), true, D::cancel},
        {QUrl(QStringLiteral("https:///no-host")), true, D::cancel},
        {QUrl(QStringLiteral("qrc:/help/fr/index.html")), true, D::cancel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpNavigationDecision(c.url, root, c.activatedByUser), c.expected)
            << c.url.toString().toStdString();
}

TEST(AppModelHelpLinkTest, OnlySecureAddressesWithoutALoginReachTheBrowser) {
    testing::ModelServices fakes;
    std::vector<QUrl> opened;
    fakes.services.openExternalUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    auto model = fakes.makeModel();
    for (const char* address :
         {"https://example.org/guide", "http://example.org/", "mailto:a@example.org",
          "javascript:alert(1)", "https://user:pw@example.org/", "https://user@example.org/",
          "file:///etc/passwd", "https:///nohost"})
        model->updates().openHelpLink(QUrl(QString::fromLatin1(address)));
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/guide"))}));
}

} // namespace
} // namespace vistrel
