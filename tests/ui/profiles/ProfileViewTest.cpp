// The profile editor page driven as a user drives it: the first profile from the no-profile
// card, the toolbar in each state, duplicating, the name field, the tabs, the picker, and the
// keyboard (deleting is in ProfileDeletionTest.cpp).
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/design/Card.h"
#include "ui/design/FittingChoice.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/StatusPill.h"
#include "ui/design/UnderlineTab.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ManualTransferConfirmationCard.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileCard.h"
#include "ui/profiles/ProfileViewFixture.h"
#include "ui/rules/ExclusionsView.h"
#include "ui/rules/RulesView.h"
#include "ui/rules/SessionProtectionsView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

namespace vistrel {
namespace {

using testing::action;
using testing::buttonReading;
using testing::click;
using testing::completeProfile;
using testing::ProfileViewFixture;
using testing::sftpProfile;
using Action = ProfileActionBar::Action;

// Chooses the item at `index` as a user does: opens the pop-up and clicks the item.
void pickIndex(QComboBox* picker, int index) {
    // The pop-up opens first because the item's rectangle is known only once the list is laid out.
    // That rectangle is in the viewport's coordinates, so the click goes to the viewport. The item
    // must be in view without scrolling. QComboBox::setCurrentIndex() would not do here: it does
    // not emit activated(), which a user's choice does.
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
}

// Names run from "Site 1" to "Site N". A count of 0 gives an empty list, which the fixture takes
// as a first start.
std::vector<SyncProfile> numbered(int count) {
    std::vector<SyncProfile> profiles;
    for (int i = 1; i <= count; ++i)
        profiles.push_back(completeProfile(QStringLiteral("Site %1").arg(i)));
    return profiles;
}

TEST(ProfileViewTest, TheFirstProfileComesFromTheNoProfileCard) {
    // An empty list, given outright: the fixture's default would load one profile and the card
    // would not show.
    ProfileViewFixture f(std::vector<SyncProfile>{});
    NoProfileCard* card = f.view->noProfileCard();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->title()->text(), QStringLiteral("Aucun profil enregistré"));
    EXPECT_FALSE(f.view->tabBar()->isVisible());
    EXPECT_FALSE(f.view->profileCard()->isVisible());
    EXPECT_FALSE(f.view->divider()->isVisible());
    EXPECT_FALSE(f.view->pages()->isVisible());

    // click() checks that the button is there, visible and enabled, but its assertions end only
    // click() itself. After such a failure the test goes on and the expectations below fail too.
    click(card->createButton());
    f.settle();
    EXPECT_EQ(f.names(), QStringList{QStringLiteral("Profil 1")});
    EXPECT_EQ(f.model->selectedSection(), AppSection::profiles);
    EXPECT_FALSE(f.view->noProfileArea()->isVisible());
    EXPECT_TRUE(f.view->profileCard()->isVisible());
    EXPECT_TRUE(f.view->divider()->isVisible());
    FittingTabBar* tabs = f.view->tabBar();
    // The loop below reads each tab's visibility, which is false for every child of a hidden bar,
    // so a hidden bar stops the test here.
    ASSERT_TRUE(tabs->isVisible());
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index) {
        EXPECT_TRUE(tabs->tab(index)->isVisible());
        titles << tabs->tab(index)->title();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Connexion"), QStringLiteral("Dossiers"),
                                   QStringLiteral("Déploiement"), QStringLiteral("Protections"),
                                   QStringLiteral("Exclusions"), QStringLiteral("Cette session")}));
    EXPECT_TRUE(tabs->tab(0)->isSelected());
    EXPECT_NE(qobject_cast<ConnectionView*>(f.view->pages()->currentWidget()), nullptr);
    EXPECT_EQ(f.view->profileCard()->nameField()->text(), QStringLiteral("Profil 1"));
}

TEST(ProfileViewTest, TheToolbarShowsAndEnablesWhatTheStateAllows) {
    // Whether the save button shows is kept apart from whether it is enabled: with saving by hand
    // and nothing unsaved it is shown but disabled. The values in the table follow this order.
    struct Expected {
        bool create, duplicate, saveShown, save, remove;
    };
    struct Case {
        const char* name;
        int profiles;
        // Runs on the loaded page, so each case is a change the toolbar has to follow and not only
        // a state it starts in.
        std::function<void(ProfileViewFixture&)> arrange;
        Expected expected;
    };
    const auto none = [](ProfileViewFixture&) {};
    const std::vector<Case> cases{
        {"no profiles", 0, none, {true, false, false, false, false}},
        {"automatic saving", 1, none, {true, true, false, false, true}},
        {"busy",
         1,
         [](ProfileViewFixture& f) { f.access().setPhase(AppPhase::Kind::analyzing); },
         {false, false, false, false, false}},
        {"saving by hand, nothing unsaved",
         1,
         [](ProfileViewFixture& f) { f.access().setAutomaticSavingEnabled(false); },
         {true, true, true, false, true}},
        {"saving by hand, a change unsaved",
         1,
         [](ProfileViewFixture& f) {
             // Automatic saving goes off before the edit, otherwise the change could be saved on
             // its own and the button would have nothing to do.
             f.access().setAutomaticSavingEnabled(false);
             f.model->updateProfileField(&SyncProfile::host, QStringLiteral("elsewhere.org"));
         },
         {true, true, true, true, true}},
        {"saving by hand while busy",
         1,
         [](ProfileViewFixture& f) {
             // The unsaved flag is set directly, without an edit, so what disables the button here
             // is the busy phase and not a lack of changes.
             f.access().setAutomaticSavingEnabled(false);
             f.access().setConfigurationNeedsSaving(true);
             f.access().setPhase(AppPhase::Kind::transferring);
         },
         {false, false, true, false, false}},
        {"a save running",
         1,
         [](ProfileViewFixture& f) {
             // As above the change is flagged unsaved, so only the running save can explain the
             // disabled button. Creating stays allowed, while duplicating and removing wait.
             f.access().setAutomaticSavingEnabled(false);
             f.access().setConfigurationNeedsSaving(true);
             f.access().setIsSavingChanges(true);
         },
         {true, false, true, false, false}},
        {"an archive operation",
         1,
         [](ProfileViewFixture& f) { f.access().setArchiveOperationInProgress(true); },
         {true, false, false, false, false}},
        {"99 profiles", 99, none, {true, true, false, false, true}},
        {"100 profiles", 100, none, {true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for every case, since phases and flags set by one would carry over to the
        // next.
        ProfileViewFixture f(numbered(c.profiles));
        c.arrange(f);
        f.settle();
        // The bar holds two buttons for each action, one with its title and one without, and shows
        // one set at a time. Both are checked, so neither falls behind while it is out of sight.
        for (const bool titles : {true, false}) {
            const auto button = [&](Action a) { return f.view->actionBar()->button(titles, a); };
            EXPECT_EQ(button(Action::create)->isEnabled(), c.expected.create);
            EXPECT_EQ(button(Action::duplicate)->isEnabled(), c.expected.duplicate);
            // isHidden() tells whether the button itself was hidden. isVisible() would also be
            // false for a button whose parent is not shown, and so for the whole set not in use.
            EXPECT_EQ(!button(Action::save)->isHidden(), c.expected.saveShown);
            EXPECT_EQ(button(Action::save)->isEnabled(), c.expected.save);
            EXPECT_EQ(button(Action::remove)->isEnabled(), c.expected.remove);
        }
    }
}

TEST(ProfileViewTest, NewProfileAtOneHundredCreatesNothing) {
    ProfileViewFixture f(numbered(100));
    // The button stays enabled at the limit, as the "100 profiles" case above expects, so the
    // refusal has to come after the click.
    click(action(f, Action::create));
    f.settle();
    EXPECT_EQ(f.model->profiles().size(), 100u);
}

TEST(ProfileViewTest, TheSaveButtonSavesWhatIsUnsaved) {
    ProfileViewFixture f;
    // With automatic saving on, the toolbar hides the save button and click() would fail on it.
    f.access().setAutomaticSavingEnabled(false);
    f.model->updateProfileField(&SyncProfile::host, QStringLiteral("elsewhere.org"));
    f.settle();
    click(action(f, Action::save));
    // Waits until the model's saves are done. Reading the store sooner could give the
    // configuration from before the click.
    f.settleSaves();
    // The host is read back from the store because the model held the new value before the save
    // and would prove nothing.
    const ProfileConfiguration saved =
        testing::waitFor(f.fakes.services.configStore->loadConfiguration(false));
    EXPECT_EQ(saved.profiles.front().host, QStringLiteral("elsewhere.org"));
    EXPECT_FALSE(action(f, Action::save)->isEnabled());
}

TEST(ProfileViewTest, DuplicatesAreNumberedAndCarryTheStoredPasswordToTheirOwnAccount) {
    const SyncProfile site = sftpProfile();
    ProfileViewFixture f({site});
    // The password goes under the original's own account before the first copy is made, since
    // duplicating is what has to carry it over.
    f.keychain->put(QStringLiteral("stored"), site.credentialAccount());
    click(action(f, Action::duplicate));
    f.settleSaves();
    // Duplicating leaves the copy selected. Going back to the original makes the second copy come
    // from "Site" too, so its number 2 comes from "Site (1)" being taken and not from copying a
    // copy.
    f.model->selectProfile(site.id);
    // "Dupliquer" waits while the selection is saved.
    f.settleSaves();
    click(action(f, Action::duplicate));
    f.settleSaves();
    EXPECT_EQ(f.names(), (QStringList{QStringLiteral("Site"), QStringLiteral("Site (1)"),
                                      QStringLiteral("Site (2)")}));
    QStringList inPicker;
    DefaultProfilePicker* picker = f.view->profileCard()->picker();
    for (int index = 0; index < picker->count(); ++index)
        inPicker << picker->itemText(index);
    // The picker lists the profiles in the model's order, and the newest copy is its current item.
    EXPECT_EQ(inPicker, f.names());
    EXPECT_EQ(picker->currentText(), QStringLiteral("Site (2)"));
    // The original is in the loop as well: copying the password must leave the first one in place.
    for (const SyncProfile& copy : f.model->profiles())
        EXPECT_EQ(testing::waitFor(f.keychain->password(copy.credentialAccount(), false)),
                  QStringLiteral("stored"))
            << copy.name.toStdString();
}

TEST(ProfileViewTest, TheNameFieldRenamesOnlyFromItsButton) {
    ProfileViewFixture f;
    ProfileCard* card = f.view->profileCard();
    QLineEdit* field = card->nameField();
    ManualActionButton* rename = card->renameButton();
    // Real keys, because QLineEdit does not emit textEdited() for setText(). The backspace matters
    // for the empty text, which has no keys of its own: without it the old name would just stay
    // selected.
    const auto typeName = [&](const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        f.settle();
    };
    // Names are compared once trimmed, so three spaces count as empty and " Site " as the name the
    // profile has already. Neither gives anything to rename.
    for (const QString& refused : {QString(), QStringLiteral("   "), QStringLiteral(" Site ")}) {
        typeName(refused);
        EXPECT_FALSE(rename->isEnabled()) << refused.toStdString();
    }
    typeName(QStringLiteral("  Blog "));
    ASSERT_TRUE(rename->isEnabled());
    // Return in the field must leave the stored name alone. The draft is a valid new name at this
    // point, so nothing but the rule itself prevents the renaming.
    QTest::keyClick(field, Qt::Key_Return);
    f.settle();
    EXPECT_EQ(f.model->profile().name, QStringLiteral("Site"));
    click(rename);
    f.settle();
    // The stored name is the trimmed one, "Blog" from "  Blog ", and the field then takes it over
    // from the model.
    EXPECT_EQ(f.model->profile().name, QStringLiteral("Blog"));
    EXPECT_EQ(field->text(), QStringLiteral("Blog"));

    // A pasted line break is said under the field and never stored.
    QGuiApplication::clipboard()->setText(QStringLiteral("Deux\nlignes"));
    // The whole text is selected so the paste replaces it and the field holds only the refused
    // name.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    f.settle();
    EXPECT_TRUE(card->nameMessage()->isVisible());
    EXPECT_EQ(card->nameMessage()->text(),
              QStringLiteral("Le nom du profil ne peut pas contenir de retour à la ligne ni de "
                             "caractère de contrôle."));
    EXPECT_FALSE(rename->isEnabled());
    // The draft keeps the last name that was accepted, so the refused text lives in the field
    // alone. Typing a good name then clears the message.
    EXPECT_EQ(f.model->profileNameDraft(), QStringLiteral("Blog"));
    typeName(QStringLiteral("Blog 2"));
    EXPECT_FALSE(card->nameMessage()->isVisible());
    EXPECT_TRUE(rename->isEnabled());

    // So is a letter under more marks than any script puts on one, and nothing is stored.
    QGuiApplication::clipboard()->setText(QStringLiteral("Blog e") +
                                          QStringLiteral("\u0301").repeated(40));
    // The clipboard holds one "e" under 40 combining accents, which again replaces the whole text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    f.settle();
    EXPECT_TRUE(card->nameMessage()->isVisible());
    EXPECT_EQ(card->nameMessage()->text(),
              QStringLiteral("Le nom du profil contient un caractère chargé de trop de signes "
                             "combinés."));
    EXPECT_FALSE(rename->isEnabled());
    // "Blog 2" was typed but never confirmed with the button, so it is the draft that is kept here
    // and not the profile's name.
    EXPECT_EQ(f.model->profileNameDraft(), QStringLiteral("Blog 2"));
}

TEST(ProfileViewTest, ALongNameIsStoredWholeAndCutInThePicker) {
    ProfileViewFixture f;
    const QString name = QString(10'000, u'n');
    // setText() spares 10,000 key presses but does not emit textEdited(), so the signal is sent by
    // hand for the edit to reach the view model as typing would.
    f.view->profileCard()->nameField()->setText(name);
    Q_EMIT f.view->profileCard()->nameField()->textEdited(name);
    f.settle();
    click(f.view->profileCard()->renameButton());
    f.settle();
    EXPECT_EQ(f.model->profile().name, name);
    DefaultProfilePicker* picker = f.view->profileCard()->picker();
    // currentText() is the item's full text, however much of it is drawn. The cut shows in the
    // widths below: a name this long must not widen the page or the picker.
    EXPECT_EQ(picker->currentText(), name);
    EXPECT_TRUE(picker->toolTip().contains(name));
    // The page keeps to the window.
    EXPECT_LE(f.view->minimumSizeHint().width(), 600);
    EXPECT_LE(picker->width(), f.window.width());
}

TEST(ProfileViewTest, TheTabsFollowThePageAndClearAMarkWhenPressed) {
    ProfileViewFixture f;
    // Two pages are marked so that pressing one tab can be seen to clear its own mark and leave
    // the other.
    f.access().setUnseenRulePages({ProfilePage::exclusions, ProfilePage::protections});
    f.settle();
    FittingTabBar* tabs = f.view->tabBar();
    EXPECT_TRUE(tabs->isMarked(int(ProfilePage::exclusions)));
    // A page's enum value serves as its tab's index here, so the tabs must stay in the order of
    // ProfilePage.
    click(tabs->tab(int(ProfilePage::deployment)));
    f.settle();
    EXPECT_EQ(f.model->selectedProfilePage(), ProfilePage::deployment);
    EXPECT_EQ(f.view->pages()->currentWidget(), f.view->page(ProfilePage::deployment));
    click(tabs->tab(int(ProfilePage::exclusions)));
    f.settle();
    EXPECT_FALSE(tabs->isMarked(int(ProfilePage::exclusions)));
    EXPECT_TRUE(tabs->isMarked(int(ProfilePage::protections)));
    // A page shown already, marked meanwhile: pressing its tab again clears the mark.
    f.access().setUnseenRulePages({ProfilePage::exclusions});
    f.settle();
    EXPECT_TRUE(tabs->isMarked(int(ProfilePage::exclusions)));
    // This page is already the current one, so no change of page takes place. The mark has to be
    // cleared by the press itself. The set above replaced the earlier one, protections included,
    // which is why nothing is left unseen afterwards.
    click(tabs->tab(int(ProfilePage::exclusions)));
    f.settle();
    EXPECT_FALSE(tabs->isMarked(int(ProfilePage::exclusions)));
    EXPECT_TRUE(f.model->unseenRulePages().empty());
}

// The three rule tabs show their own pages on the model the editor shows, and the session page
// carries the session form of the manual transfers' confirmation.
TEST(ProfileViewTest, TheRuleTabsShowTheirPagesAndTheSessionPageTheSessionForm) {
    ProfileViewFixture f;
    // A page of another class makes the cast null. The pages are looked up before their tabs are
    // opened, so they have to exist without having been shown.
    auto* rules = qobject_cast<RulesView*>(f.view->page(ProfilePage::protections));
    auto* exclusions = qobject_cast<ExclusionsView*>(f.view->page(ProfilePage::exclusions));
    auto* session = qobject_cast<SessionProtectionsView*>(f.view->page(ProfilePage::session));
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(exclusions, nullptr);
    ASSERT_NE(session, nullptr);
    // Checked before itemAt(0), which gives null for an empty layout and would be dereferenced
    // below.
    ASSERT_EQ(session->confirmationSlot()->count(), 1);
    auto* form = qobject_cast<ManualTransferConfirmationCard*>(
        session->confirmationSlot()->itemAt(0)->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->resetButton(), nullptr);

    // The add button can be visible only once its page is the current one, hence the press on the
    // tab first.
    click(f.view->tabBar()->tab(int(ProfilePage::exclusions)));
    f.settle();
    EXPECT_EQ(f.view->pages()->currentWidget(), exclusions);
    EXPECT_TRUE(exclusions->addButton()->isVisible());
    EXPECT_TRUE(exclusions->addButton()->isEnabled());
    click(f.view->tabBar()->tab(int(ProfilePage::protections)));
    f.settle();
    EXPECT_EQ(f.view->pages()->currentWidget(), rules);
    // The page edits the profile the editor shows: its add button opens the rule editor.
    EXPECT_TRUE(rules->addButton()->isEnabled());
    click(rules->addButton());
    f.settle();
    ASSERT_NE(rules->editor(), nullptr);
    EXPECT_TRUE(rules->editor()->isVisible());
    // Escape closes the editor. The settle then runs deferred deletions as well, and the page must
    // no longer hold an editor afterwards.
    QTest::keyClick(rules->editor(), Qt::Key_Escape);
    f.settle();
    EXPECT_EQ(rules->editor(), nullptr);
}

TEST(ProfileViewTest, WithoutASelectedProfileTheTabsAreDisabledAndNoPageShows) {
    ProfileViewFixture f;
    // The profile stays in the library and only the selection goes. Unlike a first start, which
    // hides the tab bar and the divider, both stay in place and the tabs are merely disabled.
    f.access().setSelectedProfileID(std::nullopt);
    f.settle();
    EXPECT_TRUE(f.view->tabBar()->isVisible());
    EXPECT_FALSE(f.view->tabBar()->isEnabled());
    EXPECT_TRUE(f.view->divider()->isVisible());
    EXPECT_FALSE(f.view->pages()->isVisible());
    EXPECT_FALSE(f.view->header()->status()->isVisible());
    // The edited profile stands for the selection in the picker.
    EXPECT_EQ(f.view->profileCard()->picker()->currentText(), QStringLiteral("Site"));
    // A rename applies to the selected profile, so the field is closed while there is none, even
    // though the picker still shows a name.
    EXPECT_FALSE(f.view->profileCard()->nameField()->isEnabled());
}

TEST(ProfileViewTest, TheTabBarDropsTitlesAsTheWindowNarrowsAndKeepsItsWidthsAtLargeText) {
    ProfileViewFixture f;
    FittingTabBar* tabs = f.view->tabBar();
    // Resizes, lets the bar choose again, and returns the arrangement it chose. The height stays
    // at 900, so only the width counts.
    const auto titles = [&](int width) {
        f.window.resize(width, 900);
        f.settle();
        return tabs->shownTitles();
    };
    using T = FittingTabBar::Titles;
    EXPECT_EQ(titles(1000), T::all);
    // The limits come from the rows' own size hints, because text widths depend on the fonts of
    // the machine.
    const int all = tabs->rows()->candidates()[0]->sizeHint().width();
    const int selected = tabs->rows()->candidates()[1]->sizeHint().width();
    // A row needs a window 48 wider than itself. If the full row took 700, it would still show at
    // 748 and give way at 747 to the row with the selected title alone. The same holds one step
    // down, where symbols alone take over.
    EXPECT_EQ(titles(all + 48), T::all);
    EXPECT_EQ(titles(all + 47), T::selected);
    EXPECT_EQ(titles(selected + 48), T::selected);
    EXPECT_EQ(titles(selected + 47), T::none);
    // Widening goes straight from symbols back to all titles, so the choice depends on the width
    // now and not on how it was reached.
    EXPECT_EQ(titles(all + 48), T::all);
    // The selected tab's title stays in the middle arrangement.
    titles(selected + 48);
    EXPECT_TRUE(tabs->tab(0)->showsTitle());
    EXPECT_FALSE(tabs->tab(1)->showsTitle());

    // The bar's widths do not grow with the text size, so the limit found at standard size still
    // holds.
    setEnvironmentTextSize(&f.window, AppTextSize::large);
    f.settle();
    EXPECT_EQ(tabs->rows()->candidates()[0]->sizeHint().width(), all);
    EXPECT_EQ(titles(all + 48), T::all);
}

TEST(ProfileViewTest, TheSubtitleFollowsTheKindOfDestination) {
    ProfileViewFixture f;
    // findChildren() looks through the whole header, so labels are kept only if their parent is
    // the title block. The title and empty labels are left out, which leaves the subtitle's lines
    // in order.
    const auto lines = [&] {
        QStringList shown;
        for (const QLabel* label : f.view->header()->findChildren<QLabel*>())
            if (label != f.view->header()->titleLabel() && !label->text().isEmpty() &&
                label->parentWidget()->objectName() == QStringLiteral("titleBlock"))
                shown << label->text();
        return shown;
    };
    EXPECT_EQ(lines(),
              (QStringList{
                  QStringLiteral("Chaque profil possède sa connexion,"),
                  QStringLiteral("son dossier local, son dossier distant et ses protections.")}));
    f.model->changeProtocol(RemoteProtocol::local);
    f.settle();
    EXPECT_EQ(lines(),
              (QStringList{
                  QStringLiteral("Chaque profil possède sa destination,"),
                  QStringLiteral(
                      "son dossier local source, son dossier local cible et ses protections.")}));
    f.model->changeProtocol(RemoteProtocol::sftp);
    f.settle();
    // The first line is enough to tell the two subtitles apart, as it says "connexion" for a
    // server and "destination" for a local folder.
    EXPECT_EQ(lines().first(), QStringLiteral("Chaque profil possède sa connexion,"));
}

TEST(ProfileViewTest, TheProfileCardStandsSideBySideFromTheWidthOfItsTextSize) {
    ProfileViewFixture f(std::vector<SyncProfile>{sftpProfile()}, QSize(1600, 900));
    ProfileCard* card = f.view->profileCard();
    // `from` is the narrowest card that stands side by side. Both numbers grow with the text size
    // by 1, 1.15 and 1.3: 1080 gives 1242 and 1404, and a picker of 520 gives 598 and 676.
    struct Case {
        AppTextSize size;
        int from;
        int pickerWidth;
    } const cases[] = {{AppTextSize::small, 1080, 520},
                       {AppTextSize::standard, 1242, 598},
                       {AppTextSize::large, 1404, 676}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.size));
        setEnvironmentTextSize(&f.window, c.size);
        f.settle();
        // The window's width less the page's and the card's margins.
        const int margins = f.window.width() - card->measuredWidth();
        // Each limit is tried at its exact width and one below it: at standard size, 1242 is wide
        // and 1241 is stacked.
        for (const int width : {c.from, c.from - 1}) {
            f.window.resize(width + margins, 900);
            f.settle();
            // The check on the limit means nothing unless the card has exactly this width, so a
            // margin that changed with the resize stops the test here.
            ASSERT_EQ(card->measuredWidth(), width);
            EXPECT_EQ(card->isWide(), width == c.from);
            if (card->isWide()) {
                EXPECT_EQ(card->picker()->width(), c.pickerWidth);
            }
        }
    }
}

TEST(ProfileViewTest, TheProfileCardIsStackedBeforeItIsMeasured) {
    SyncProfile site = sftpProfile();
    ProfileViewFixture f({site});
    // A second card on the same view model, without a parent and never shown, so no layout has
    // given it a width. It is declared after the fixture and so destroyed first, before the view
    // model it uses.
    ProfileCard unmeasured(f.view->viewModel());
    EXPECT_EQ(unmeasured.measuredWidth(), 0);
    EXPECT_FALSE(unmeasured.isWide());
}

TEST(ProfileViewTest, ThePickerRebuildsOnlyForNewNamesAndTellsOnlyTheUsersChoice) {
    // Two profiles share the name "Site" and differ only by id, so a picker that looked items up
    // by name would confuse them.
    SyncProfile first = sftpProfile();
    SyncProfile twin = completeProfile(QStringLiteral("Site"));
    SyncProfile other = completeProfile(QStringLiteral("Other"));
    ProfileViewFixture f({first, twin, other});
    DefaultProfilePicker* picker = f.view->profileCard()->picker();
    // Later counts are taken from here, as loading the page has already built the items.
    const int built = picker->rebuildCount();
    QSignalSpy chosen(picker, &DefaultProfilePicker::profileChosen);
    // A selection made by the model moves the picker without rebuilding it and without the signal,
    // which is kept for the user's own choice. Otherwise the picker would send the model's
    // selection back to it.
    f.model->selectProfile(other.id);
    f.settle();
    EXPECT_EQ(picker->rebuildCount(), built);
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_TRUE(chosen.isEmpty());

    // Two items of one name are told apart by their place.
    pickIndex(picker, 1);
    f.settle();
    EXPECT_EQ(f.model->profile().id, twin.id);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(picker->currentIndex(), 1);

    f.model->editProfileName(QStringLiteral("Twin"));
    f.model->renameSelectedProfile();
    f.settle();
    // One renamed item means one rebuild. The selection stays on row 1, which now reads "Twin".
    EXPECT_EQ(picker->rebuildCount(), built + 1);
    EXPECT_EQ(picker->itemText(1), QStringLiteral("Twin"));
    EXPECT_TRUE(picker->toolTip().contains(QStringLiteral("Twin")));

    // An id no item holds leaves the item and the tooltip, also through a rebuild of the items
    // while it still names none.
    picker->setSelection(QUuid::createUuid());
    EXPECT_EQ(picker->currentIndex(), 1);
    EXPECT_TRUE(picker->toolTip().contains(QStringLiteral("Twin")));
    // The new entry goes in front, which moves "Twin" from row 1 to row 2 and puts the first
    // "Site" on row 1. The picker must therefore find its item again by id: keeping the row number
    // would show "Site".
    std::vector<ProfileEntry> more{ProfileEntry{QUuid::createUuid(), QStringLiteral("Nouveau")}};
    more.insert(more.end(), picker->options().begin(), picker->options().end());
    picker->setOptions(more);
    EXPECT_EQ(picker->rebuildCount(), built + 2);
    EXPECT_EQ(picker->currentText(), QStringLiteral("Twin"));
    EXPECT_TRUE(picker->toolTip().contains(QStringLiteral("Twin")));

    f.access().setPhase(AppPhase::Kind::testingConnection);
    f.settle();
    EXPECT_FALSE(picker->isEnabled());
}

TEST(ProfileViewTest, AChoiceTheModelRefusesGoesBack) {
    SyncProfile first = sftpProfile();
    SyncProfile other = completeProfile(QStringLiteral("Other"));
    ProfileViewFixture f({first, other});
    DefaultProfilePicker* picker = f.view->profileCard()->picker();
    // There is no settle between this and the pick, so the click lands on a picker that has not
    // yet followed the change.
    f.access().setArchiveOperationInProgress(true);
    pickIndex(picker, 1);
    f.settle();
    EXPECT_EQ(f.model->profile().id, first.id);
    // The click had already moved the picker to row 1. As the model kept the first profile, the
    // picker has to go back by itself, although the selection never changed.
    EXPECT_EQ(picker->currentIndex(), 0);
}

TEST(ProfileViewTest, ThePickerIsTwentySixPointsHighTimesTheTextSize) {
    ProfileViewFixture f;
    DefaultProfilePicker* picker = f.view->profileCard()->picker();
    // 26 times 1, 1.15 and 1.3 gives 26, 29.9 and 33.8, rounded to 26, 30 and 34.
    struct Case {
        AppTextSize size;
        int height;
    } const cases[] = {
        {AppTextSize::small, 26}, {AppTextSize::standard, 30}, {AppTextSize::large, 34}};
    for (const Case& c : cases) {
        setEnvironmentTextSize(&f.window, c.size);
        f.settle();
        EXPECT_EQ(picker->height(), c.height) << int(c.size);
    }
}

// The header's red pill leads to why the connection failed: on the folders page to the reason
// it shows above the folders, from every other page to the connection page's. Only a failure
// makes the pill a control.
TEST(ProfileViewTest, TheFailedConnectionsPillShowsTheReason) {
    // A low window, so the connection page is taller than its view and its error card lies out of
    // sight until the page scrolls.
    ProfileViewFixture f({sftpProfile()}, QSize(1000, 700));
    StatusPill* pill = f.view->header()->status()->pill();
    // The starting point: without a failure the pill is no control and stays out of the tab order.
    EXPECT_FALSE(pill->isActionable());
    EXPECT_EQ(pill->focusPolicy(), Qt::NoFocus);
    const QString refused = QStringLiteral("Le serveur refuse la connexion sur ce port.");
    f.access().setConnectionState(ConnectionState::failed(refused));
    f.access().setConnectionErrorMessage(refused);
    f.settle();
    ASSERT_TRUE(pill->isActionable());
    EXPECT_EQ(pill->accessibleDescription(), QStringLiteral("Afficher la raison de l’échec"));
    EXPECT_EQ(pill->toolTip(), pill->title() + QStringLiteral("\nAfficher la raison de l’échec"));

    // Where a card of the page is in its scroll area's view.
    const auto inView = [](QWidget* card) {
        auto* scroll = qobject_cast<QScrollArea*>(card->parentWidget());
        for (QWidget* up = card; up && !scroll; up = up->parentWidget())
            scroll = qobject_cast<QScrollArea*>(up);
        if (!scroll || !card->isVisible())
            return false;
        const QRect shown(card->mapTo(scroll->viewport(), QPoint(0, 0)), card->size());
        return scroll->viewport()->rect().contains(shown);
    };
    // The key goes to the pill only after it is given the focus, as a user would reach it with
    // Tab. Both ways end in a settle, so callers can read the page and the scroll position at
    // once.
    const auto press = [&](bool byKey) {
        if (byKey) {
            pill->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pill, Qt::Key_Return);
        } else {
            QTest::mouseClick(pill, Qt::LeftButton);
        }
        f.settle();
    };

    f.model->selectProfilePage(ProfilePage::location);
    f.settle();
    auto* folders = static_cast<LocationView*>(f.view->page(ProfilePage::location));
    ASSERT_TRUE(folders->errorCard()->isVisible()) << "the reason where the user acted";
    // Scrolled to the bottom, so the reason at the top has to be brought back by the press and is
    // not in view already.
    folders->scrollArea()->verticalScrollBar()->setValue(
        folders->scrollArea()->verticalScrollBar()->maximum());
    press(false);
    EXPECT_EQ(f.state().page, ProfilePage::location);
    EXPECT_TRUE(inView(folders->errorCard()));

    auto* connection = static_cast<ConnectionView*>(f.view->page(ProfilePage::connection));
    // Each way starts again from the deployment page, with the connection page scrolled back to
    // the top. Otherwise the second round could pass on the position the first one left.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Return" : "a click");
        f.model->selectProfilePage(ProfilePage::deployment);
        f.settle();
        connection->scrollArea()->verticalScrollBar()->setValue(0);
        press(byKey);
        EXPECT_EQ(f.state().page, ProfilePage::connection);
        EXPECT_EQ(f.view->pages()->currentWidget(), connection);
        EXPECT_GT(connection->scrollArea()->verticalScrollBar()->value(), 0)
            << "the card lies below the connection's";
        EXPECT_TRUE(inView(connection->errorCard()));
    }

    // Both the state and the message are cleared, since the failure was set in both.
    f.access().setConnectionState(ConnectionState::Kind::trusted);
    f.access().setConnectionErrorMessage(std::nullopt);
    f.settle();
    EXPECT_FALSE(pill->isActionable());
    f.model->selectProfilePage(ProfilePage::deployment);
    f.settle();
    // QTest::mouseClick() is used directly, as the pill is no button. The press must change
    // nothing, so the page chosen just before is still shown.
    QTest::mouseClick(pill, Qt::LeftButton);
    f.settle();
    EXPECT_EQ(f.state().page, ProfilePage::deployment) << "a press on a sound connection";
}

TEST(ProfileViewTest, TheKeyboardReachesEveryControlInOrderAndReadersHearTheirNames) {
    ProfileViewFixture f(std::vector<SyncProfile>{sftpProfile()}, QSize(700, 900));
    // The walk starts on the first action. action() gives the button of the set that shows at this
    // width, since a hidden one cannot take the focus.
    action(f, Action::create)->setFocus(Qt::TabFocusReason);
    // The save button is missing from the order because automatic saving is on, which hides it.
    std::vector<QWidget*> expected{action(f, Action::duplicate), action(f, Action::remove),
                                   f.view->profileCard()->picker(),
                                   f.view->profileCard()->nameField()};
    for (int index = 0; index < f.view->tabBar()->count(); ++index)
        expected.push_back(f.view->tabBar()->tab(index));
    for (QWidget* next : expected) {
        // Each key goes to the widget that has the focus now, so one control out of order also
        // shifts the expectations after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
    }
    // The connection page follows the tabs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(f.view->page(ProfilePage::connection)->isAncestorOf(QApplication::focusWidget()));
    // Symbols alone still say what they are.
    const auto heard = [](QWidget* widget) {
        // Asks Qt's accessibility interface, which is what a screen reader is given, and not the
        // text drawn on the widget.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // `false` picks the buttons without titles, whichever set shows at this width.
    EXPECT_EQ(heard(f.view->actionBar()->button(false, Action::duplicate)),
              QStringLiteral("Dupliquer"));
    EXPECT_EQ(heard(f.view->actionBar()->button(false, Action::remove)),
              QStringLiteral("Supprimer"));
    EXPECT_EQ(heard(f.view->tabBar()->tab(FittingTabBar::Titles::none, 0)),
              QStringLiteral("Connexion"));
    EXPECT_EQ(heard(f.view->tabBar()->tab(int(ProfilePage::session))),
              QStringLiteral("Cette session"));
    // A pop-up is named by its label (on Linux the name is the item shown).
    QStringList labels;
    // The name itself differs by platform, so the test follows the relation from the pop-up to the
    // label that names it.
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(f.view->profileCard()->picker())
             ->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{QStringLiteral("Profil actif")});
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(f.view->tabBar());
    // The bar is announced as a named group, so a reader hears what the tabs belong to before the
    // tabs themselves.
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Réglages du profil"));
}

} // namespace
} // namespace vistrel
