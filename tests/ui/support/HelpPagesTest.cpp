// The compiled-in manual as a whole: the same pages and pictures in every language, every link
// and picture found, the same sections, buttons and titles worded as the program words them,
// and no sentence of another language's pages left in French.
#include "app/AppModelFixture.h"
#include "app/LocalHelp.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "ui/support/HelpView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>

#include <gtest/gtest.h>
#include <map>

namespace vistrel {
namespace {

// What a page of the manual is made of, as the help's browser reads it.
struct HelpPageParts {
    // Each paragraph, heading and list item that holds a letter, outside command blocks.
    QStringList blocks;
    // The headings, each as its level and the anchors it carries.
    QStringList headings;
    QStringList anchors;
    QStringList links;
    QStringList pictures;
    // The runs of bold text outside headings: the program's buttons, titles and options.
    QStringList boldRuns;
};

QString helpLanguageFolder(AppLanguage language) {
    return bundledHelpRoot() + u'/' + languageCode(language);
}

QStringList helpPageNames(AppLanguage language) {
    return QDir(helpLanguageFolder(language))
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QStringList helpPictureNames(AppLanguage language) {
    return QDir(helpLanguageFolder(language) + QStringLiteral("/images"))
        .entryList(QDir::Files, QDir::Name);
}

QString helpPageSource(AppLanguage language, const QString& page) {
    QFile file(helpLanguageFolder(language) + u'/' + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// "<code>/<page>: <detail>", for a failure's message.
std::string helpWhere(AppLanguage language, const QString& page, const QString& detail = {}) {
    QString where = languageCode(language) + u'/' + page;
    if (!detail.isEmpty())
        where += QStringLiteral(": ") + detail;
    return where.toStdString();
}

bool holdsALetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

HelpPageParts helpPageParts(AppLanguage language, const QString& page) {
    QTextDocument document;
    document.setHtml(helpPageSource(language, page));
    HelpPageParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const bool command = block.blockFormat().nonBreakableLines();
        if (!command && holdsALetter(block.text()))
            parts.blocks << block.text().trimmed();
        QStringList blockAnchors;
        QString bold;
        const auto endBold = [&] {
            if (!bold.trimmed().isEmpty())
                parts.boldRuns << bold.trimmed();
            bold.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            blockAnchors << format.anchorNames();
            if (!format.anchorHref().isEmpty() && !parts.links.contains(format.anchorHref()))
                parts.links << format.anchorHref();
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
            if (level == 0 && format.fontWeight() >= QFont::Bold)
                bold += fragment.text();
            else
                endBold();
        }
        endBold();
        blockAnchors.removeDuplicates();
        parts.anchors << blockAnchors;
        if (level > 0)
            parts.headings << QStringLiteral("h%1 %2").arg(level).arg(blockAnchors.join(u' '));
    }
    return parts;
}

// The sentences of a text that are long enough to say something in one language only.
QStringList helpSentences(const QString& text) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?…])\\s+"));
    QStringList sentences;
    for (const QString& piece : text.split(end, Qt::SkipEmptyParts)) {
        const QStringList words =
            piece.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (std::count_if(words.cbegin(), words.cend(), holdsALetter) >= 4)
            sentences << piece.trimmed();
    }
    return sentences;
}

// tests/texts/help-same-words.txt: by language, the texts of the manual that are the same in
// French, one per line as "<code>\t<text>".
std::map<QString, QSet<QString>> helpSameWords() {
    std::map<QString, QSet<QString>> words;
    QFile file(QStringLiteral(VISTREL_HELP_SAME_WORDS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        EXPECT_GT(tab, 0) << line.toStdString();
        words[line.left(tab)].insert(line.mid(tab + 1));
    }
    return words;
}

constexpr std::array<AppLanguage, 5> otherHelpLanguages{
    AppLanguage::english, AppLanguage::portuguese, AppLanguage::spanish, AppLanguage::italian,
    AppLanguage::dutch};

TEST(HelpPagesTest, EveryPageAndPictureExistsInEveryLanguage) {
    const QStringList pages = helpPageNames(AppLanguage::french);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    ASSERT_GE(pages.size(), 5);
    for (const AppLanguage language : otherHelpLanguages) {
        EXPECT_EQ(helpPageNames(language), pages) << languageCode(language).toStdString();
        EXPECT_EQ(helpPictureNames(language), helpPictureNames(AppLanguage::french))
            << languageCode(language).toStdString();
    }
    // Every page is reached from the contents.
    const QStringList contents =
        helpPageParts(AppLanguage::french, QStringLiteral("index.html")).links;
    for (const QString& page : pages) {
        if (page != u"index.html") {
            EXPECT_TRUE(contents.contains(page)) << page.toStdString();
        }
    }
}

TEST(HelpPagesTest, EveryPageReadsOfflineInItsOwnLanguage) {
    for (const AppLanguage language : allAppLanguages) {
        for (const QString& page : helpPageNames(language)) {
            const QString html = helpPageSource(language, page);
            // Nothing runs, nothing is fetched.
            for (const char* refused :
                 {"<script", "http:", "https:", "javascript:", "<iframe", "src=\"//", "style="}) {
                EXPECT_FALSE(html.toLower().contains(QString::fromLatin1(refused)))
                    << helpWhere(language, page, QString::fromLatin1(refused));
            }
            EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"") + languageCode(language) +
                                      QStringLiteral("\">")))
                << helpWhere(language, page);
            QTextDocument document;
            document.setHtml(html);
            EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty())
                << helpWhere(language, page);
        }
    }
}

TEST(HelpPagesTest, EveryLinkAndPictureResolves) {
    testing::ModelServices fakes;
    const std::unique_ptr<AppModel> model = fakes.makeModel();
    ShellViewModel shell(*model);
    HelpBrowser browser(shell, bundledHelpRoot());
    for (const AppLanguage language : allAppLanguages) {
        const QString code = languageCode(language);
        QSet<QString> shownPictures;
        for (const QString& page : helpPageNames(language)) {
            const QUrl url(QStringLiteral("qrc:/help/") + code + u'/' + page);
            const HelpPageParts parts = helpPageParts(language, page);
            for (const QString& href : parts.links) {
                const QUrl target = url.resolved(QUrl(href));
                const std::string where = helpWhere(language, page, href);
                ASSERT_EQ(helpNavigationDecision(target, bundledHelpRoot(), true),
                          HelpNavigationDecision::allow)
                    << where;
                // A page of the same language, and the place in it.
                EXPECT_TRUE(target.path().startsWith(QStringLiteral("/help/") + code + u'/'))
                    << where;
                const QString targetPage = QFileInfo(target.path()).fileName();
                if (!target.fragment().isEmpty()) {
                    EXPECT_TRUE(
                        helpPageParts(language, targetPage).anchors.contains(target.fragment()))
                        << where;
                }
            }
            browser.setSource(url);
            for (const QString& source : parts.pictures) {
                const QUrl target = url.resolved(QUrl(source));
                const std::string where = helpWhere(language, page, source);
                EXPECT_TRUE(target.path().startsWith(QStringLiteral("/help/") + code +
                                                     QStringLiteral("/images/")))
                    << where;
                const QVariant loaded = browser.loadResource(QTextDocument::ImageResource, target);
                QImage image;
                EXPECT_TRUE(image.loadFromData(loaded.toByteArray())) << where;
                // It fits the help window's text column at its opening size.
                EXPECT_LE(image.width(), 880) << where;
                shownPictures.insert(QFileInfo(target.path()).fileName());
            }
        }
        // No picture is shipped that no page shows.
        for (const QString& picture : helpPictureNames(language))
            EXPECT_TRUE(shownPictures.contains(picture)) << helpWhere(language, picture);
    }
}

TEST(HelpPagesTest, EachLanguageHasTheSameSectionsLinksAndPictures) {
    for (const QString& page : helpPageNames(AppLanguage::french)) {
        const HelpPageParts french = helpPageParts(AppLanguage::french, page);
        EXPECT_FALSE(french.headings.isEmpty()) << page.toStdString();
        for (const AppLanguage language : otherHelpLanguages) {
            const HelpPageParts other = helpPageParts(language, page);
            const std::string where = helpWhere(language, page);
            EXPECT_EQ(other.headings, french.headings) << where;
            EXPECT_EQ(other.anchors, french.anchors) << where;
            EXPECT_EQ(other.links, french.links) << where;
            EXPECT_EQ(other.pictures, french.pictures) << where;
            EXPECT_EQ(other.boldRuns.size(), french.boldRuns.size()) << where;
        }
    }
}

// A button, a title or an option named in bold is worded as the program's own table words it.
TEST(HelpPagesTest, ButtonsAndTitlesAreWordedAsTheProgramWordsThem) {
    const TranslationTables& tables = TranslationTables::bundled();
    std::map<AppLanguage, int> checked;
    for (const QString& page : helpPageNames(AppLanguage::french)) {
        const QStringList french = helpPageParts(AppLanguage::french, page).boldRuns;
        for (const AppLanguage language : otherHelpLanguages) {
            const QStringList other = helpPageParts(language, page).boldRuns;
            if (other.size() != french.size())
                continue; // said by the test of the sections
            for (qsizetype run = 0; run < french.size(); ++run) {
                const std::optional<QString> entry = tables.lookUp(language, french[run]);
                if (!entry)
                    continue;
                ++checked[language];
                EXPECT_EQ(other[run], *entry) << helpWhere(language, page, french[run]);
            }
        }
    }
    // The pages name the program's controls in every language, so the check has bitten.
    for (const AppLanguage language : otherHelpLanguages)
        EXPECT_GT(checked[language], 200) << languageCode(language).toStdString();
}

TEST(HelpPagesTest, NoPageOfAnotherLanguageIsLeftInFrench) {
    const std::map<QString, QSet<QString>> same = helpSameWords();
    for (const QString& page : helpPageNames(AppLanguage::french)) {
        const HelpPageParts french = helpPageParts(AppLanguage::french, page);
        const QSet<QString> frenchBlocks(french.blocks.cbegin(), french.blocks.cend());
        QSet<QString> frenchSentences;
        for (const QString& block : french.blocks)
            for (const QString& sentence : helpSentences(block))
                frenchSentences.insert(sentence);
        for (const AppLanguage language : otherHelpLanguages) {
            const auto shared = same.find(languageCode(language));
            const auto allowed = [&](const QString& text) {
                return shared != same.end() && shared->second.contains(text);
            };
            for (const QString& block : helpPageParts(language, page).blocks) {
                const std::string where = helpWhere(language, page, block);
                EXPECT_TRUE(!frenchBlocks.contains(block) || allowed(block)) << where;
                for (const QString& sentence : helpSentences(block))
                    EXPECT_TRUE(!frenchSentences.contains(sentence) || allowed(sentence)) << where;
            }
        }
    }
}

} // namespace
} // namespace vistrel
