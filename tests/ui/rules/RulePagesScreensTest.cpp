// The rule pages as a person sees them, each state pictured by the shared harness in French
// light and dark, Italian and the long-text table, and checked for cut-off texts: the
// protections page and its editor, menu and questions; the exclusions page, its form and its
// question; the session page and its question; the destination browser.
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "core/Error.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/rules/ExclusionAddSheet.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePagesFixture.h"
#include "ui/rules/SessionRemoteBrowser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cerrno>

namespace vistrel {
namespace {

using testing::customRule;
using testing::listedEntry;
using Kind = ProtectionRuleKind;

// Drives a rule page into one state after another and hands the window, or a sheet or question
// over it, to the picture harness under a state name. A test changes the model through access(),
// the view model or the widgets themselves, then calls picture() for something that stays open, or
// pictureOpened() for something that has to be opened afresh per variant. Changes pile up within a
// test: rules, phase and target protocol set for one picture are still there for the next unless
// put back. The order of the steps is therefore part of what gets pictured.
class RulePagesScreensTest : public testing::RulePagesFixture {
protected:
    // The base puts its fakes into the services first; makeModel() builds the model from those
    // services, so it has to come second.
    void SetUp() override {
        RulePagesFixture::SetUp();
        makeModel();
    }
    // Settles before drawing, so a caller may change the model on the line before and picture at
    // once.
    void picture(QWidget& shown, const QString& state) {
        settle();
        // An image passes with 21 distinct colours or more, so a plain or unpainted widget fails.
        // EXPECT lets the remaining variants be checked after one fails.
        for (const QImage& image : testing::pictureStandardVariants(shown, state))
            EXPECT_GT(testing::distinctColours(image), 20) << state.toStdString() << " looks blank";
    }
    // A window of its own (a menu, a question) opened in each variant of the page and pictured
    // as it stands over it.
    void pictureOpened(const QString& state, const std::function<QWidget*()>& open,
                       const std::function<void(QWidget*)>& close) {
        // The variant goes onto the page's window before open() runs, so the menu or question is
        // created with that language and appearance already in force. close() must leave things so
        // that open() works again in the next round.
        for (const testing::PictureVariant& variant : testing::picturedVariants()) {
            testing::applyVariant(*window, variant);
            QWidget* shown = open();
            // A null result ends this helper alone; the calling test carries on with its next
            // step.
            ASSERT_TRUE(shown) << state.toStdString();
            testing::pictureState(*shown, state, variant);
            close(shown);
            // Runs the deferred deletions, so the closed widget is gone before the next round
            // opens another.
            settle();
        }
        // The page would otherwise keep the last variant for whatever the test pictures next.
        testing::applyVariant(*window, testing::standardVariants().front());
    }
    // Adds to the profile's rules rather than replacing them, then normalizes the joined list. The
    // profile list and the edited profile get the same value, so the two agree afterwards.
    void setRules(const std::vector<ProtectionRule>& rules) {
        SyncProfile edited = model->profile();
        for (const ProtectionRule& rule : rules)
            edited.protectionRules.push_back(rule);
        edited.protectionRules = normalizedProtectionRules(edited.protectionRules);
        access().setProfiles({edited});
        access().setProfile(edited);
        settle();
    }
    // QLineEdit emits textEdited only for typing, not for setText(), so the signal is sent by hand
    // to reach code that listens for a person's edits.
    static void enter(QLineEdit* field, const QString& text) {
        field->setText(text);
        Q_EMIT field->textEdited(text);
        settle();
    }
};

// Rules picked for their looks: one switched off, one with a very long name and path, and three in
// the security, client data and archives categories.
std::vector<ProtectionRule> customRules() {
    ProtectionRule off =
        customRule(QStringLiteral("custom.off"), QStringLiteral("cache"), Kind::directoryName);
    off.name = QStringLiteral("Cache du thème");
    off.isEnabled = false;
    // The switch-off and removal questions are pictured for this id, so its long name is put to
    // the test there too. Changing the id means changing it in RulesPage as well.
    ProtectionRule longOne = customRule(
        QStringLiteral("custom.long"),
        QStringLiteral("wp-content/uploads/2024/boutique-en-ligne/catalogue-printemps-ete/"
                       "photographies-haute-definition/originaux"),
        Kind::directoryPath);
    longOne.name = QStringLiteral("Photographies originales du catalogue printemps-été de la "
                                  "boutique en ligne européenne");
    ProtectionRule config =
        customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"));
    config.name = QStringLiteral("Configuration WordPress");
    config.category = ProtectionCategory::security;
    ProtectionRule clients = customRule(QStringLiteral("custom.clients"),
                                        QStringLiteral("exports/clients"), Kind::directoryPath);
    clients.name = QStringLiteral("Exports clients");
    clients.category = ProtectionCategory::clientData;
    ProtectionRule dumps =
        customRule(QStringLiteral("custom.sql"), QStringLiteral("sql"), Kind::fileExtension);
    dumps.name = QStringLiteral("Sauvegardes SQL");
    dumps.category = ProtectionCategory::archives;
    return {config, longOne, off, clients, dumps};
}

// The custom rules and, later, the local target stay in place for the menu, the questions and the
// help pictured at the end.
TEST_F(RulePagesScreensTest, RulesPage) {
    RulesView* page = openRules(QSize(900, 1500));
    picture(*window, QStringLiteral("built-ins-only"));
    setRules(customRules());
    picture(*window, QStringLiteral("custom-rules"));
    access().setPhase(AppPhase::Kind::analyzing);
    picture(*window, QStringLiteral("busy"));
    // Back to ready before the steps below, which need the page to answer keys and changes.
    access().setPhase(AppPhase::Kind::ready);
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    access().setProfile(local);
    picture(*window, QStringLiteral("local-target"));

    RowList* site = page->rules(ProtectionCategory::siteData);
    pictureOpened(
        QStringLiteral("options-menu"),
        [&]() -> QWidget* {
            // The key goes to the first row of the site data list, which must have a row; the menu
            // can be fetched once keyOnRow() has settled.
            keyOnRow(site, 0, Qt::Key_Menu);
            return page->optionsMenu();
        },
        [](QWidget* menu) { menu->close(); });
    pictureOpened(
        QStringLiteral("switch-off-alert"),
        [&]() -> QWidget* {
            // Rejecting the question leaves the rule as it was, so the same toggle raises it again
            // in the next variant.
            page->toggle(QStringLiteral("custom.long"));
            return page->changeAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); });
    pictureOpened(
        QStringLiteral("removal-alert"),
        [&]() -> QWidget* {
            // Rejected as well, so the rule is still there to be asked about in the next variant.
            page->askRemoval(QStringLiteral("custom.long"));
            return page->removalAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); });
    pictureOpened(
        QStringLiteral("help"),
        [&]() -> QWidget* {
            page->header()->helpButton()->showHelp();
            return page->header()->helpButton()->popover();
        },
        [&](QWidget*) { page->header()->helpButton()->hideHelp(); });
}

TEST_F(RulePagesScreensTest, RuleEditor) {
    RulesView* page = openRules();
    click(page->addButton());
    ProtectionRuleEditor* editor = page->editor();
    ASSERT_TRUE(editor);
    picture(*editor, QStringLiteral("editor-new"));
    // Each row is meant to bring up one message: an empty name, a wildcard in "*.log", the leading
    // slash of "/etc", and the slash of "site/logs" where the kind takes a bare file name.
    const struct {
        const char* state;
        const char* name;
        const char* pattern;
        Kind kind;
    } messages[] = {
        {"editor-name-message", "", "private", Kind::directoryPath},
        {"editor-wildcard-message", "Journaux", "*.log", Kind::directoryPath},
        {"editor-relative-message", "Racine", "/etc", Kind::directoryPath},
        {"editor-name-only-message", "Journaux", "site/logs", Kind::fileName},
    };
    for (const auto& m : messages) {
        // The enum value serves as the menu index, so the menu has to list the kinds in enum
        // order. setCurrentIndex() does not emit activated(), which Qt keeps for a person's
        // choice, hence the signal by hand.
        editor->kindMenu()->setCurrentIndex(int(m.kind));
        Q_EMIT editor->kindMenu()->activated(int(m.kind));
        // The same editor serves all four rows, so kind, name and pattern are set anew in each; a
        // value left from the row before could bring up a different message.
        enter(editor->nameField(), QString::fromUtf8(m.name));
        enter(editor->patternField(), QString::fromUtf8(m.pattern));
        ASSERT_TRUE(editor->messageLine()->isVisible()) << m.state;
        picture(*editor, QString::fromLatin1(m.state));
    }
    editor->kindMenu()->setCurrentIndex(int(Kind::exactFile));
    Q_EMIT editor->kindMenu()->activated(int(Kind::exactFile));
    // The answer must be in place before the click, which is what asks the picker.
    filePicker->answer = {QStringLiteral("/etc/hosts")};
    click(editor->chooseButton());
    ASSERT_TRUE(editor->selectionError());
    picture(*editor, QStringLiteral("editor-outside-source"));
    click(editor->cancelButton());

    // The first editor is cancelled before the target changes, and the pointer is fetched again
    // for the new one. The name and pattern repeat the "/etc" row above, this time against a local
    // target.
    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    access().setProfile(local);
    settle();
    click(page->addButton());
    editor = page->editor();
    enter(editor->nameField(), QStringLiteral("Racine"));
    enter(editor->patternField(), QStringLiteral("/etc"));
    picture(*editor, QStringLiteral("editor-local-target"));
}

TEST_F(RulePagesScreensTest, ExclusionsPage) {
    ExclusionsView* page = openExclusions(QSize(900, 1300));
    picture(*window, QStringLiteral("without-own"));
    auto& exclusions = *static_cast<ExclusionsViewModel*>(viewModel.get());
    // add() returns something only when it refuses, so a false result means the exclusion was
    // taken.
    ASSERT_FALSE(exclusions.add(Kind::directoryName, QStringLiteral("node_modules")));
    ASSERT_FALSE(exclusions.add(Kind::fileExtension, QStringLiteral("psd")));
    ASSERT_FALSE(exclusions.add(
        Kind::directoryPath,
        QStringLiteral("assets/maquettes/archives-des-versions-abandonnees-de-la-refonte")));
    // One own exclusion and one suggestion are switched off, so the picture shows both states side
    // by side.
    exclusions.setRuleEnabled(model->profile().exclusionRules.back().id, false);
    exclusions.setSuggestionEnabled(ExclusionSuggestion::editors, false);
    picture(*window, QStringLiteral("with-own"));

    click(page->addButton());
    ExclusionAddSheet* sheet = page->addSheet();
    ASSERT_TRUE(sheet);
    picture(*sheet, QStringLiteral("add-sheet"));
    sheet->kindMenu()->setCurrentIndex(int(Kind::directoryPath));
    enter(sheet->patternField(), QStringLiteral("/var/www"));
    picture(*sheet, QStringLiteral("add-sheet-relative-message"));
    sheet->kindMenu()->setCurrentIndex(int(Kind::directoryName));
    // This folder name was added above under the same kind, so the sheet stays open and says that
    // it exists.
    enter(sheet->patternField(), QStringLiteral("node_modules"));
    click(sheet->addButton());
    picture(*sheet, QStringLiteral("add-sheet-exists"));
    // The phase changes under the open sheet, and goes back to ready before the sheet is cancelled
    // and the removal question is asked.
    access().setPhase(AppPhase::Kind::analyzing);
    picture(*sheet, QStringLiteral("add-sheet-refusal"));
    access().setPhase(AppPhase::Kind::ready);
    click(sheet->cancelButton());

    pictureOpened(
        QStringLiteral("removal-alert"),
        [&]() -> QWidget* {
            page->askRemoval(model->profile().exclusionRules.back().id);
            return page->removalAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); });
}

TEST_F(RulePagesScreensTest, SessionPage) {
    SessionProtectionsView* page = openSession(QSize(900, 1100));
    picture(*window, QStringLiteral("without-locks"));
    // The two entries carry opposite flags, and the second has a path long enough to strain the
    // row.
    access().setSessionPathProtectionOverrides(
        {{QStringLiteral("wp-content/uploads"), true, false},
         {QStringLiteral("wp-content/themes/boutique/assets/images/bannieres/printemps-ete/"
                         "grand-format/accueil.jpg"),
          false, true}});
    setRules({customRule(QStringLiteral("custom.cfg"), QStringLiteral("wp-config.php"))});
    ASSERT_FALSE(model->rules().addSessionProtectionRule(QStringLiteral("wp-content/cache"), true));
    ASSERT_FALSE(model->rules().addSessionProtectionRule(QStringLiteral("robots.txt"), false));
    settle();
    picture(*window, QStringLiteral("with-locks"));
    // The suspension is requested, then confirmed, and only then is a single rule suspended.
    model->rules().requestSessionSuspension(true);
    model->rules().confirmSessionSuspension();
    model->rules().setRuleSuspended(QStringLiteral("builtin.htaccess"), true);
    picture(*window, QStringLiteral("suspension-on"));
    // Turned off again so that the click below asks to turn it on. Rejecting leaves it off, and
    // the next variant can click the switch anew.
    model->rules().requestSessionSuspension(false);
    settle();
    pictureOpened(
        QStringLiteral("suspension-alert"),
        [&]() -> QWidget* {
            click(page->suspensionSwitch());
            return page->suspensionAlert();
        },
        [](QWidget* alert) { static_cast<QDialog*>(alert)->reject(); });
}

TEST_F(RulePagesScreensTest, DestinationBrowser) {
    // The names are chosen for the list: img2 and img10 tell number order from letter order,
    // "a*b.txt" holds a wildcard to be refused, and the last holds markup that could be taken for
    // rich text.
    served->tree.insert(
        QString(),
        FolderListing{{listedEntry(QStringLiteral("wp-content"), SnapshotKind::directory),
                       listedEntry(QStringLiteral("zeta"), SnapshotKind::directory),
                       listedEntry(QStringLiteral("img2.png")),
                       listedEntry(QStringLiteral("img10.png")),
                       listedEntry(QStringLiteral("a*b.txt")),
                       listedEntry(QStringLiteral("<b>gras &amp; <i>.html"))},
                      {}});
    SessionProtectionsView* page = openSession();
    // Opens a new browser per call. It waits for the listing only when nothing holds it, since a
    // held one would not finish. EXPECT stands in for ASSERT, which cannot be used in a lambda
    // that returns a value.
    const auto browse = [&]() {
        click(page->addButton());
        SessionRemoteBrowser* browser = page->browser();
        EXPECT_TRUE(browser);
        if (browser && !served->holds && browser->browser().listing())
            testing::waitFor(browser->browser().listing()->wait());
        settle();
        return browser;
    };
    SessionRemoteBrowser* browser = browse();
    ASSERT_TRUE(browser);
    browser->entries()->setCurrentIndex(browser->entries()->model()->index(2, 0));
    picture(*browser, QStringLiteral("listing"));
    // Looked up by name, so the test does not depend on where sorting puts the entry; a negative
    // row means it is not listed.
    const int refused = browser->browser().entries()->rowOf(QStringLiteral("a*b.txt"));
    ASSERT_GE(refused, 0);
    browser->entries()->setCurrentIndex(browser->entries()->model()->index(refused, 0));
    settle();
    click(browser->protectButton());
    // The refusal has to appear inside the same browser, not close it or open another.
    ASSERT_EQ(page->browser(), browser);
    ASSERT_TRUE(browser->refusalText()->isVisible());
    picture(*browser, QStringLiteral("inline-refusal"));
    click(browser->cancelButton());

    // Held before browsing, because the listing starts when the browser opens; the picture catches
    // it still waiting.
    served->holds = true;
    browser = browse();
    picture(*browser, QStringLiteral("loading"));
    click(browser->cancelButton());
    served->holds = false;
    // The hold is lifted and the failure set before the next browse, so that this listing ends at
    // once with a connection reset.
    served->failure = std::make_exception_ptr(SystemError(ECONNRESET));
    browser = browse();
    picture(*browser, QStringLiteral("error"));
    click(browser->cancelButton());
    // Cleared so the error does not carry over into the local target's picture.
    served->failure = nullptr;

    SyncProfile local = model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    local.targetPath = QStringLiteral("/media/sauvegarde/site-vitrine");
    local.targetBookmark = QByteArray("target");
    access().setProfile(local);
    settle();
    browser = browse();
    picture(*browser, QStringLiteral("local-root"));
}

} // namespace
} // namespace vistrel
