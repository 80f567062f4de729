/*
 * Fills a menu bar with three menus and keeps them in step with the shell's view model. The
 * constructor creates the actions without texts and wires each one to the shell, for work, or to
 * the controller, for windows and quitting. The refresh then sets titles, enabled states and the
 * transfer shortcut from the shell's current state, once at the end of construction and again on
 * each change signal.
 */
#include "ui/shell/AppMenus.h"

#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "model/ShortcutConfiguration.h"
#include "ui/shell/AppController.h"
#include "ui/shell/WindowTitles.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <bit>

namespace vistrel {

// Being a child of the bar, this object and its connections end with it. The menus are added in
// the initialiser list, so the order of those members in the class is their order in the bar.
AppMenus::AppMenus(ShellViewModel& shell, AppController& controller, QMenuBar& bar)
    : QObject(&bar)
    , m_shell(shell)
    , m_controller(controller)
    , m_application(bar.addMenu(QString()))
    , m_file(bar.addMenu(QString()))
    , m_help(bar.addMenu(QString())) {
    m_about = add(m_application);
    connect(m_about, &QAction::triggered, this,
            [this] { m_controller.openWindow(QStringLiteral("about")); });
    m_releaseNotes = add(m_application);
    connect(m_releaseNotes, &QAction::triggered, this,
            [this] { m_controller.openWindow(QStringLiteral("release-notes")); });
    m_updateCheck = add(m_application);
    // Showing the main window first also calls off a quit that was waiting for running work to
    // end.
    connect(m_updateCheck, &QAction::triggered, this, [this] {
        m_controller.showMainWindow();
        m_shell.checkForUpdates();
    });
    m_application->addSeparator();
    m_connectionTest = add(m_application, QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_connectionTest, &QAction::triggered, this, [this] { m_shell.testConnection(); });
    m_newAnalysis = add(m_application, QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_newAnalysis, &QAction::triggered, this, [this] { m_shell.startAnalysis(); });
    m_transfer = add(m_application);
    connect(m_transfer, &QAction::triggered, this, &AppMenus::transferCommand);
    m_application->addSeparator();
    m_settings = add(m_application, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // The section is chosen before the window comes forward, so it is already on the settings page
    // when shown.
    connect(m_settings, &QAction::triggered, this, [this] {
        m_shell.selectSection(AppSection::settings);
        m_controller.showMainWindow();
    });
    m_application->addSeparator();
    m_quit = add(m_application, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The role is set outright because Qt would otherwise infer it from the text, which is still
    // empty here and later translated.
    m_quit->setMenuRole(QAction::QuitRole);
    connect(m_quit, &QAction::triggered, &m_controller, &AppController::requestQuit);

    m_save = add(m_file, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_save, &QAction::triggered, this, [this] { m_shell.saveChanges(); });

    m_welcome = add(m_help);
    connect(m_welcome, &QAction::triggered, this,
            [this] { m_controller.openWindow(QStringLiteral("welcome")); });
    m_help->addSeparator();
    m_userGuide = add(m_help);
    connect(m_userGuide, &QAction::triggered, this,
            [this] { m_controller.openWindow(QStringLiteral("user-guide")); });
    m_help->addSeparator();
    m_feedback = add(m_help);
    connect(m_feedback, &QAction::triggered, this, [this] {
        m_shell.presentFeedback();
        m_controller.showMainWindow();
    });

    connect(&m_shell, &ShellViewModel::changed, this, &AppMenus::refresh);
    // Without this first call the menus would stay blank until the shell next changes.
    refresh();
}

// The menu owns the returned action. Its text stays empty until the refresh, and an empty key
// sequence leaves it without a shortcut.
QAction* AppMenus::add(QMenu* menu, const QKeySequence& keys) {
    QAction* action = menu->addAction(QString());
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

std::optional<QKeySequence> AppMenus::transferShortcut(const ShortcutConfiguration& shortcut) {
    const unsigned bits = shortcut.modifiers;
    // A validation message means the combination was refused, so the menu shows no keys that the
    // global shortcut would not register either.
    if (!shortcut.isEnabled || shortcut.validationMessage())
        return std::nullopt;
    // The offset below only works for the letters A to Z; digits, accented letters and a null
    // character stop here.
    const QChar letter = shortcut.key.toUpper();
    if (letter < u'A' || letter > u'Z')
        return std::nullopt;
    // Qt numbers its letter keys in a row: T is 19 places after A, so it gives Key_A + 19, which
    // is Key_T. With command and shift set, the result is Meta+Shift+T.
    QKeyCombination combination(Qt::Key(Qt::Key_A + (letter.unicode() - u'A')));
    Qt::KeyboardModifiers modifiers;
    if (bits & ShortcutConfiguration::command)
        modifiers |= Qt::MetaModifier;
    if (bits & ShortcutConfiguration::control)
        modifiers |= Qt::ControlModifier;
    if (bits & ShortcutConfiguration::option)
        modifiers |= Qt::AltModifier;
    if (bits & ShortcutConfiguration::shift)
        modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, combination.key()));
}

// Needs no check of its own, since the refresh disables the item when the command is unavailable;
// the global shortcut has no such item and beeps instead.
void AppMenus::transferCommand() {
    // The conflict choice or the confirmation waits in the main window.
    if (m_shell.analyzeOrTransfer())
        m_controller.showMainWindow();
}

void AppMenus::refresh() {
    const ShellViewModel::State& state = m_shell.state();
    const AppLanguage language = state.language;
    // Not named "text": lupdate reads any call of that name as a translation call and would
    // file the keys inside it under a context the lookup never asks.
    const auto localized = [language](const QString& french) {
        return localizedText(french, language);
    };
    m_application->setTitle(QStringLiteral("Vistrel"));
    m_file->setTitle(localized(Fr::text("Fichier")));
    m_help->setTitle(localized(Fr::text("Aide")));
    m_about->setText(windowTitle(QStringLiteral("about"), language));
    m_releaseNotes->setText(windowTitle(QStringLiteral("release-notes"), language));
    m_updateCheck->setText(localized(Fr::text("Rechercher les mises à jour…")));
    m_updateCheck->setEnabled(!state.isCheckingForUpdates);
    m_connectionTest->setText(localized(state.connectionTestTitle));
    m_connectionTest->setEnabled(!state.isBusy);
    m_newAnalysis->setText(localized(Fr::text("Nouvelle analyse")));
    m_newAnalysis->setEnabled(state.canAnalyze);
    m_transfer->setText(localized(state.transferCommandTitle));
    m_transfer->setEnabled(state.transferCommandEnabled);
    // When no usable shortcut remains, the empty sequence clears the one set earlier.
    m_transfer->setShortcut(transferShortcut(state.shortcut).value_or(QKeySequence()));
    // The ellipsis is appended after the lookup because the translation key is the bare word.
    m_settings->setText(localized(Fr::text("Réglages")) + QChar(0x2026));
    m_quit->setText(localized(Fr::text("Quitter Vistrel")));
    m_save->setText(localized(Fr::text("Enregistrer les modifications")));
    m_save->setEnabled(state.canSaveChanges);
    m_welcome->setText(windowTitle(QStringLiteral("welcome"), language));
    m_userGuide->setText(windowTitle(QStringLiteral("user-guide"), language));
    m_feedback->setText(localized(Fr::text("Envoyer un avis…")));
}

} // namespace vistrel
