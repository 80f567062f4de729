// The folders page driven as a user drives it: its arrangement by width, what each destination
// shows, paths typed in place and where they go, what a check or an operation holds up, the
// desktop's folder dialog, the keyboard's and screen readers' reach, and the request to find a
// folder.
#include "support/FakeClock.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/profiles/LocationViewFixture.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

namespace vistrel {
namespace {

using testing::LocationViewFixture;

const QString remoteMessage = QStringLiteral(
    "Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.");

// Replaces what the editor holds with `text`, as typed.
void retype(EditableDeploymentPathField* editor, const QString& text) {
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST(LocationViewTest, TheColumnsStandSideBySideFrom780PointsOfContent) {
    {
        testing::Folders folders;
        ProfileEditorViewModel viewModel(*folders.model);
        DeploymentPathsViewModel paths(*folders.model);
        LocationView page(viewModel, paths);
        EXPECT_FALSE(page.columnsInARow()) << "stacked before the first measure";
    }
    LocationViewFixture f;
    DeploymentPathColumn* source = f.page->sourceColumn();
    DeploymentPathColumn* remote = f.page->remoteColumn();
    f.showContentWidth(780);
    ASSERT_EQ(f.page->contentWidth(), 780);
    EXPECT_TRUE(f.page->columnsInARow());
    EXPECT_EQ(source->y(), remote->y()) << "aligned to the top";
    EXPECT_EQ(source->width(), remote->width());
    EXPECT_GT(remote->x(), source->geometry().right() + 2 * 24);

    f.showContentWidth(779);
    ASSERT_EQ(f.page->contentWidth(), 779);
    EXPECT_FALSE(f.page->columnsInARow());
    EXPECT_GT(remote->y(), source->geometry().bottom());
    EXPECT_EQ(source->x(), remote->x());
    // The room of the flash stays free around the columns.
    EXPECT_EQ(source->width(), 779 - 2 * HighlightFlash::outset);
}

TEST(LocationViewTest, EachDestinationShowsItsOwnColumns) {
    struct Case {
        RemoteProtocol protocol;
        QString sourceTitle;
        QString sourceEmpty;
        QString sourceHelp;
        QString sourceChooseHelp;
        QString rightTitle;
        QString rightShown; // with the folder not chosen, or the root empty
        QString rightHelp;
        QString rightChooseHelp;
    };
    const std::vector<Case> cases{
        {RemoteProtocol::sftp, QStringLiteral("Dossier local"),
         QStringLiteral("Aucun dossier local sélectionné"),
         QStringLiteral("Double-cliquez pour modifier le dossier local."),
         QStringLiteral("Choisir le dossier local"), QStringLiteral("Dossier distant"),
         QStringLiteral("/"), QStringLiteral("Double-cliquez pour modifier le dossier distant."),
         QStringLiteral("Configurer le dossier distant")},
        {RemoteProtocol::local, QStringLiteral("Dossier local source"),
         QStringLiteral("Aucun dossier local source sélectionné"),
         QStringLiteral("Double-cliquez pour modifier le dossier local source."),
         QStringLiteral("Choisir le dossier local source"), QStringLiteral("Dossier local cible"),
         QStringLiteral("Aucun dossier local cible sélectionné"),
         QStringLiteral("Double-cliquez pour choisir le dossier local cible."),
         QStringLiteral("Choisir le dossier local cible")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.protocol).toStdString());
        LocationViewFixture f(c.protocol);
        const bool local = c.protocol == RemoteProtocol::local;
        DeploymentPathColumn* right = local ? f.page->targetColumn() : f.page->remoteColumn();
        MiddleElidedLabel* rightLabel =
            local ? f.page->targetPathLabel() : f.page->remotePathLabel();
        EXPECT_EQ(f.page->remoteColumn()->isVisible(), !local);
        EXPECT_EQ(f.page->targetColumn()->isVisible(), local);
        EXPECT_FALSE(f.page->cloudProfileFinishSlot()->isVisible()) << "nothing placed there";
        EXPECT_EQ(f.page->sourceColumn()->titleLabel()->text(), c.sourceTitle);
        EXPECT_EQ(right->titleLabel()->text(), c.rightTitle);
        EXPECT_EQ(f.page->sourcePathLabel()->fullText(), f.folders.source());
        EXPECT_EQ(f.page->sourcePathLabel()->toolTip(), c.sourceHelp);
        EXPECT_EQ(f.page->sourceColumn()->chooseButton()->toolTip(), c.sourceChooseHelp);
        EXPECT_EQ(right->chooseButton()->toolTip(), c.rightChooseHelp);
        EXPECT_EQ(rightLabel->toolTip(), c.rightHelp);

        // Nothing chosen yet (an empty root for a server).
        SyncProfile empty = f.model.profile();
        empty.sourcePath.clear();
        empty.sourceBookmark.reset();
        empty.remoteRoot.clear();
        empty.targetPath.clear();
        empty.targetBookmark.reset();
        f.access().setProfile(empty);
        f.settle();
        EXPECT_EQ(f.page->sourcePathLabel()->fullText(), c.sourceEmpty);
        EXPECT_EQ(rightLabel->fullText(), c.rightShown);
        EXPECT_TRUE(f.page->sourceColumn()->fullPath().isEmpty());

        // The words for a folder not chosen are no path: the editor starts empty.
        f.doubleClickPath(f.page->sourceColumn());
        ASSERT_NE(f.page->sourceEditor(), nullptr);
        EXPECT_TRUE(f.page->sourceEditor()->text().isEmpty());
        QTest::keyClick(f.page->sourceEditor(), Qt::Key_Escape);
        f.settle();
        if (!local) {
            f.doubleClickPath(f.page->remoteColumn());
            ASSERT_NE(f.page->remoteEditor(), nullptr);
            EXPECT_EQ(f.page->remoteEditor()->text(), QStringLiteral("/"));
        }
    }
}

// The remote path typed in place reaches the model once, and only while the profile it was
// begun on is still edited: Return, a press elsewhere and the page going away hand it on;
// Escape and a switch of profile drop it.
TEST(LocationViewTest, ATypedRemotePathGoesOnceAndOnlyToItsProfile) {
    struct Case {
        const char* name;
        std::function<void(LocationViewFixture&, const SyncProfile& other)> finish;
        bool applied;
    };
    const std::vector<Case> cases{
        {"Return",
         [](LocationViewFixture& f, const SyncProfile&) {
             QTest::keyClick(f.page->remoteEditor(), Qt::Key_Return);
         },
         true},
        {"a press elsewhere",
         [](LocationViewFixture& f, const SyncProfile&) {
             QTest::mouseClick(f.page->footnote(), Qt::LeftButton);
         },
         true},
        {"the page going away", [](LocationViewFixture& f, const SyncProfile&) { f.page->hide(); },
         true},
        {"Escape",
         [](LocationViewFixture& f, const SyncProfile&) {
             QTest::keyClick(f.page->remoteEditor(), Qt::Key_Escape);
         },
         false},
        {"a switch of profile",
         [](LocationViewFixture& f, const SyncProfile& other) {
             f.model.selectProfile(other.id);
             f.settle();
             EXPECT_EQ(f.page->remoteEditor(), nullptr) << "the switch ends the edit";
             // The page goes away after the switch: what was typed is not handed on then either.
             f.page->hide();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocationViewFixture f;
        const SyncProfile edited = f.model.profile();
        const SyncProfile other = testing::completeProfile(QStringLiteral("Blog"));
        f.access().setProfiles({edited, other});
        f.settle();
        f.doubleClickPath(f.page->remoteColumn());
        ASSERT_NE(f.page->remoteEditor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), f.page->remoteEditor());
        EXPECT_EQ(f.page->remoteEditor()->selectedText(), QStringLiteral("/"));
        retype(f.page->remoteEditor(), QStringLiteral("//www//site/"));
        f.settle();
        EXPECT_EQ(f.model.profile().remoteRoot, edited.remoteRoot) << "nothing before the end";

        c.finish(f, other);
        f.settle();
        EXPECT_EQ(f.page->remoteEditor(), nullptr);
        const auto savedRoot = [&](const QUuid& id) {
            for (const SyncProfile& profile : f.model.profiles())
                if (profile.id == id)
                    return profile.remoteRoot;
            return QStringLiteral("missing");
        };
        EXPECT_EQ(savedRoot(edited.id),
                  c.applied ? QStringLiteral("/www/site") : edited.remoteRoot);
        EXPECT_EQ(savedRoot(other.id), other.remoteRoot);
        EXPECT_FALSE(f.model.errorMessage());

        // Once: the page going away and coming back hands nothing on again.
        const int revision = f.model.configurationRevision();
        f.page->show();
        f.settle();
        f.page->hide();
        f.settle();
        EXPECT_EQ(f.model.configurationRevision(), revision);
        if (!c.applied && std::string_view(c.name) == "Escape") {
            f.page->show();
            f.settle();
            EXPECT_EQ(f.page->remotePathLabel()->fullText(), QStringLiteral("/"))
                << "the path shows again";
        }
    }
}

// A folder chosen or typed here starts the connection test: its failure is said on this page,
// above the folders, with what to check, and goes when the model clears it.
TEST(LocationViewTest, TheLastConnectionErrorShowsAboveTheFolders) {
    LocationViewFixture f;
    EXPECT_FALSE(f.page->errorCard()->isVisible());
    const QString refused = QStringLiteral("Le serveur refuse la connexion sur ce port.");
    f.access().setConnectionState(ConnectionState::failed(refused));
    f.access().setConnectionErrorMessage(refused);
    f.settle();
    ASSERT_TRUE(f.page->errorCard()->isVisible());
    QStringList shown;
    for (const QLabel* label : f.page->errorCard()->findChildren<QLabel*>())
        if (label->isVisible())
            shown << label->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Connexion impossible"), refused,
                                  QStringLiteral("À vérifier : hôte SSH/SFTP, port 22, accès "
                                                 "SFTP activé et racine distante. L’hôte FTP "
                                                 "peut être différent de l’hôte SFTP.")}));
    EXPECT_LT(f.page->errorCard()->y(), f.page->card()->y()) << "above the folders";

    f.access().setConnectionErrorMessage(std::nullopt);
    f.settle();
    EXPECT_FALSE(f.page->errorCard()->isVisible());
}

TEST(LocationViewTest, LeavingThePageHandsOnBothTypedPaths) {
    LocationViewFixture f;
    const QString sub = f.folders.source() + QStringLiteral("/sub");
    // Each begun from the keyboard, neither yet finished when the page goes.
    QTest::keyClick(f.page->sourceColumn()->pathArea(), Qt::Key_F2);
    retype(f.page->sourceEditor(), sub);
    QTest::keyClick(f.page->remoteColumn()->pathArea(), Qt::Key_Return);
    retype(f.page->remoteEditor(), QStringLiteral("/www"));
    ASSERT_FALSE(f.page->sourceEditor()->isFinished());
    f.page->hide();
    f.awaitFolderTask();
    EXPECT_EQ(f.model.profile().sourcePath, sub);
    // Inside the source it is kept as it was; a folder picked in the dialog would allow writing.
    EXPECT_FALSE(f.model.profile().sourceAllowsWriting);
    EXPECT_EQ(f.model.profile().remoteRoot, QStringLiteral("/www"));
    EXPECT_EQ(f.folders.chooser->requests.size(), 0u) << "no dialog for a folder inside";
    EXPECT_FALSE(f.model.errorMessage());
}

// A folder typed in place applies on Return, wherever it is, with no dialog asking to confirm
// it; a path that leads to no folder is said and the source stays.
TEST(LocationViewTest, ATypedSourceFolderElsewhereAppliesOnReturn) {
    LocationViewFixture f;
    f.doubleClickPath(f.page->sourceColumn());
    retype(f.page->sourceEditor(), f.folders.elsewhere());
    QTest::keyClick(f.page->sourceEditor(), Qt::Key_Return);
    f.awaitFolderTask();
    EXPECT_EQ(f.folders.chooser->requests.size(), 0u);
    EXPECT_EQ(f.model.profile().sourcePath, f.folders.elsewhere());
    EXPECT_EQ(f.model.profile().sourceBookmark, testing::folderBookmark(f.folders.elsewhere()));
    EXPECT_EQ(f.page->sourcePathLabel()->fullText(), f.folders.elsewhere());
    EXPECT_FALSE(f.model.errorMessage());

    f.doubleClickPath(f.page->sourceColumn());
    retype(f.page->sourceEditor(), f.folders.root.path() + QStringLiteral("/missing"));
    QTest::keyClick(f.page->sourceEditor(), Qt::Key_Return);
    f.awaitFolderTask();
    EXPECT_EQ(f.folders.chooser->requests.size(), 0u);
    EXPECT_EQ(f.model.profile().sourcePath, f.folders.elsewhere());
    EXPECT_EQ(f.model.errorMessage(),
              QStringLiteral("Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis "
                             "validez à nouveau."));
}

TEST(LocationViewTest, WhileAFolderIsCheckedOnlyTheRemoteColumnStartsAnything) {
    struct Case {
        const char* name;
        std::function<void(AppModelTestAccess&)> arrange;
        bool remoteEdits;
    };
    const std::vector<Case> cases{
        {"a folder check", [](AppModelTestAccess& a) { a.setFolderCheck(QUuid::createUuid()); },
         true},
        {"an analysis", [](AppModelTestAccess& a) { a.setPhase(AppPhase::Kind::analyzing); },
         false},
        {"the quit", [](AppModelTestAccess& a) { a.setIsTerminating(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocationViewFixture f;
        AppModelTestAccess access = f.access();
        c.arrange(access);
        f.settle();
        DeploymentPathColumn* source = f.page->sourceColumn();
        EXPECT_FALSE(source->chooseButton()->isEnabled());
        f.doubleClickPath(source);
        EXPECT_EQ(f.page->sourceEditor(), nullptr);
        EXPECT_TRUE(source->showsFullPath()) << "a double click only unfolds the path";
        EXPECT_EQ(source->pathArea()->focusPolicy(), Qt::NoFocus);

        DeploymentPathColumn* remote = f.page->remoteColumn();
        EXPECT_EQ(remote->chooseButton()->isEnabled(), c.remoteEdits);
        f.doubleClickPath(remote);
        EXPECT_EQ(f.page->remoteEditor() != nullptr, c.remoteEdits);
    }

    // A local target's folder during a check: neither its button nor a double click opens the
    // dialog.
    LocationViewFixture f(RemoteProtocol::local);
    f.access().setFolderCheck(QUuid::createUuid());
    f.settle();
    EXPECT_FALSE(f.page->targetColumn()->chooseButton()->isEnabled());
    f.doubleClickPath(f.page->targetColumn());
    f.awaitFolderTask();
    EXPECT_EQ(f.folders.chooser->requests.size(), 0u);
}

TEST(LocationViewTest, FoldersAreChosenInTheDesktopsDialog) {
    {
        LocationViewFixture f;
        f.folders.chooser->answer = f.folders.elsewhere();
        f.doubleClickPath(f.page->sourceColumn());
        ASSERT_NE(f.page->sourceEditor(), nullptr);
        retype(f.page->sourceEditor(), QStringLiteral("/typed/then/left"));
        // "Choisir…" gives up what was being typed and opens the dialog instead.
        f.page->sourceColumn()->chooseButton()->click();
        f.awaitFolderTask();
        EXPECT_EQ(f.page->sourceEditor(), nullptr);
        ASSERT_EQ(f.folders.chooser->requests.size(), 1u);
        EXPECT_EQ(f.folders.chooser->requests[0].title, QStringLiteral("Choisir le dossier local"));
        EXPECT_FALSE(f.folders.chooser->requests[0].allowsNewFolders);
        EXPECT_EQ(f.model.profile().sourcePath, f.folders.elsewhere());
        EXPECT_EQ(f.page->sourcePathLabel()->fullText(), f.folders.elsewhere());
        EXPECT_FALSE(f.model.errorMessage());
    }
    // A local target's folder: a double click opens the dialog as its button does, and the
    // folder is applied once its check has passed.
    LocationViewFixture f(RemoteProtocol::local);
    const QString target2 = f.folders.target() + QStringLiteral("2");
    f.folders.chooser->answer = target2;
    f.folders.check->gate.close();
    f.doubleClickPath(f.page->targetColumn());
    f.folders.runUntilHeld();
    f.settle();
    ASSERT_EQ(f.folders.chooser->requests.size(), 1u);
    EXPECT_EQ(f.folders.chooser->requests[0].title,
              QStringLiteral("Choisir le dossier local cible"));
    EXPECT_TRUE(f.folders.chooser->requests[0].allowsNewFolders);
    ASSERT_EQ(f.folders.check->started, 1);
    EXPECT_FALSE(f.page->targetColumn()->chooseButton()->isEnabled()) << "while it is checked";
    EXPECT_EQ(f.model.profile().targetPath, f.folders.target());
    f.folders.check->gate.open();
    f.folders.runUntilHeld();
    // The new target is then checked by the automatic test.
    if (const auto test = f.model.operationTask())
        testing::waitFor(test->wait());
    f.settle();
    EXPECT_EQ(f.model.profile().targetPath, target2);
    EXPECT_EQ(f.page->targetPathLabel()->fullText(), target2);
    EXPECT_TRUE(f.page->targetColumn()->chooseButton()->isEnabled());
}

// What the editors refuse, each pasted over a valid path and handed on with Return: the model
// says why in the window's banner, and the profile and the saved library keep the folder.
TEST(LocationViewTest, RefusedPathsKeepTheFolders) {
    struct Case {
        bool remote;
        QString pasted;
        QString message;
    };
    const QString decomposed = QStringLiteral("e\u0301");
    const QString absolute =
        QStringLiteral("Saisissez un chemin absolu vers un dossier, commençant par / ou ~.");
    const std::vector<Case> cases{
        {true, QStringLiteral("www"), remoteMessage},
        {true, QStringLiteral("/www/../etc"), remoteMessage},
        {true, QStringLiteral("/./www"), remoteMessage},
        {true, u'/' + decomposed.repeated(4096), remoteMessage},
        {true, QStringLiteral("/www\u200B"), remoteMessage},
        {false, QStringLiteral("Sites"), absolute},
        {false, QString(), // the source's regular file, below
         QStringLiteral("Le chemin indiqué correspond à un fichier. Choisissez un dossier.")},
    };
    for (const Case& c : cases) {
        LocationViewFixture f;
        const QString pasted =
            c.pasted.isEmpty() ? f.folders.source() + QStringLiteral("/index.html") : c.pasted;
        SCOPED_TRACE(pasted.left(40).toStdString());
        SyncProfile valid = f.model.profile();
        valid.remoteRoot = QStringLiteral("/www");
        f.access().setProfile(valid);
        f.access().setProfiles({valid});
        f.settle();
        const int revision = f.model.configurationRevision();
        DeploymentPathColumn* column = c.remote ? f.page->remoteColumn() : f.page->sourceColumn();
        f.doubleClickPath(column);
        EditableDeploymentPathField* editor =
            c.remote ? f.page->remoteEditor() : f.page->sourceEditor();
        ASSERT_NE(editor, nullptr);
        QGuiApplication::clipboard()->setText(pasted);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), pasted);
        QTest::keyClick(editor, Qt::Key_Return);
        f.awaitFolderTask();

        EXPECT_EQ(f.model.errorMessage(), c.message);
        EXPECT_EQ(f.model.profile(), valid);
        EXPECT_EQ(f.model.profiles().front(), valid);
        EXPECT_EQ(f.model.configurationRevision(), revision);
        EXPECT_EQ(f.folders.chooser->requests.size(), 0u);
        EXPECT_EQ(c.remote ? f.page->remotePathLabel()->fullText()
                           : f.page->sourcePathLabel()->fullText(),
                  c.remote ? QStringLiteral("/www") : f.folders.source());
    }
}

TEST(LocationViewTest, TabOrderAndWhatScreenReadersAnnounce) {
    LocationViewFixture f;
    DeploymentPathColumn* source = f.page->sourceColumn();
    DeploymentPathColumn* remote = f.page->remoteColumn();
    QWidget* help = f.page->header()->helpButton()->button();
    EXPECT_EQ(accessibleName(help), QStringLiteral("À propos de cet onglet"));
    EXPECT_EQ(accessibleName(source->pathArea()), QStringLiteral("Dossier local"));
    EXPECT_EQ(accessibleName(remote->pathArea()), QStringLiteral("Dossier distant"));
    EXPECT_EQ(accessibleName(source->fullPathButton()),
              QStringLiteral("Afficher le chemin complet"));
    EXPECT_EQ(accessibleName(source->chooseButton()), QStringLiteral("Choisir…"));
    EXPECT_EQ(accessibleName(f.page->sourcePathLabel()), f.folders.source());

    const auto walk = [&](const std::vector<QWidget*>& order) {
        help->setFocus(Qt::TabFocusReason);
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        }
    };
    walk({source->pathArea(), source->fullPathButton(), source->chooseButton(), remote->pathArea(),
          remote->fullPathButton(), remote->chooseButton()});

    // Return on the path puts the editor there, in the same place of the order, named.
    source->pathArea()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(source->pathArea(), Qt::Key_Return);
    f.settle();
    EditableDeploymentPathField* editor = f.page->sourceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(accessibleName(editor), QStringLiteral("Modifier le dossier local"));
    QTest::keyClick(editor, Qt::Key_Escape);
    f.settle();
    EXPECT_EQ(QApplication::focusWidget(), source->pathArea()) << "back where the edit was";
    QTest::keyClick(remote->pathArea(), Qt::Key_F2);
    f.settle();
    ASSERT_NE(f.page->remoteEditor(), nullptr);
    EXPECT_EQ(accessibleName(f.page->remoteEditor()),
              QStringLiteral("Modifier le dossier distant"));
    walk({source->pathArea(), source->fullPathButton(), source->chooseButton(),
          f.page->remoteEditor()});
}

class LocationViewHighlightTest : public ::testing::Test {
protected:
    void TearDown() override { setApplicationReducesMotion(false); }
};

// A request to find the target folder scrolls it to the middle of the page, animated, and
// flashes it; under reduced motion the page is there at once.
TEST_F(LocationViewHighlightTest, ARequestToFindAFolderScrollsToItAndFlashesIt) {
    LocationViewFixture f(RemoteProtocol::local);
    f.showContentWidth(600, 200);
    QScrollBar* bar = f.page->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page must scroll for this test";
    ASSERT_EQ(bar->value(), 0);
    const auto centreOf = [&](QWidget* column) {
        const int centre =
            column->mapTo(f.page->scrollArea()->widget(), column->rect().center()).y();
        return std::clamp(centre - f.page->scrollArea()->viewport()->height() / 2, 0,
                          bar->maximum());
    };

    const QUuid request = QUuid::createUuid();
    f.access().setProfileHighlight(
        ProfileHighlight{ProfileHighlight::Target::targetFolder, request});
    f.settle();
    QVariantAnimation* scroll = f.page->scrollAnimation();
    ASSERT_EQ(scroll->state(), QAbstractAnimation::Running);
    scroll->pause();
    scroll->setCurrentTime(LocationView::scrollMilliseconds / 2);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), centreOf(f.page->targetColumn()));
    scroll->setCurrentTime(LocationView::scrollMilliseconds);
    EXPECT_EQ(bar->value(), centreOf(f.page->targetColumn()));
    EXPECT_GT(bar->value(), 0);
    scroll->stop();
    EXPECT_EQ(f.page->targetFlash()->trigger(), request);
    EXPECT_TRUE(f.page->targetFlash()->isLit());
    EXPECT_FALSE(f.page->sourceFlash()->trigger());
    f.folders.fakes.clock->advance(0.5);
    EXPECT_FALSE(f.page->targetFlash()->isLit());
    f.folders.fakes.clock->advance(1.2);

    // Shown again while the request stands, the page finds the folder again.
    f.page->hide();
    bar->setValue(0);
    f.page->show();
    f.settle();
    EXPECT_TRUE(f.page->targetFlash()->isLit());
    ASSERT_EQ(scroll->state(), QAbstractAnimation::Running);
    // Asked to keep still meanwhile, the scroll ends where it was going.
    setApplicationReducesMotion(true);
    EXPECT_EQ(scroll->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(bar->value(), centreOf(f.page->targetColumn()));

    // Under reduced motion the source is found at once.
    f.access().setProfileHighlight(
        ProfileHighlight{ProfileHighlight::Target::localFolder, QUuid::createUuid()});
    f.settle();
    EXPECT_EQ(scroll->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(bar->value(), centreOf(f.page->sourceColumn()));
    EXPECT_TRUE(f.page->sourceFlash()->isLit());
    EXPECT_FALSE(f.page->targetFlash()->trigger());
    EXPECT_FALSE(f.page->targetFlash()->isLit());
}

} // namespace
} // namespace vistrel
