/*
 * Asks the questions that can hold up a quit and turns the button pressed into an answer. Each
 * confirm method describes its question as an Alert and awaits ask(), which builds the box, opens
 * it and resumes once it is closed. Answers travel as plain integers chosen by each method, which
 * turns the result back into its own type. The texts are kept as keys, so an open box can be
 * worded again when its locale changes.
 */
#include "ui/shell/QuitPrompts.h"

#include "core/LocalizedText.h"
#include "model/WordedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/dialogs/WindowModalDialog.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <vector>

namespace vistrel {

namespace {

// One alert: its texts, its buttons in order with the answer each gives, the one Return
// presses and the one Escape presses (also the answer of an alert closed with its window).
struct Alert {
    QMessageBox::Icon icon;
    QString message; // a key
    WordedText details;
    struct Button {
        QString text; // a key
        QMessageBox::ButtonRole role;
        // Must differ between the buttons of one alert, since ask() finds the default and escape
        // buttons by comparing it.
        int answer;
    };
    std::vector<Button> buttons;
    int defaultAnswer;
    int escapeAnswer;
};

// The alert's box, worded in its window's language and again at each change of it.
class QuitPromptBox final : public QMessageBox {
public:
    // Keeps the whole alert, because word() needs its keys for as long as the box is open.
    QuitPromptBox(QWidget* parent, Alert alert)
        : QMessageBox(parent)
        , m_alert(std::move(alert)) {}

    void addAnswer(QPushButton* button, QString key) { m_buttons.emplace_back(button, key); }

    // Replaces every text that depends on the language, so it can be called any number of times.
    // The buttons must have been added first, as only those in m_buttons are worded.
    void word(AppLanguage language, const TranslationTables& tables) {
        setText(localizedText(m_alert.message, language, tables));
        setInformativeText(m_alert.details.in(language, tables));
        for (const auto& [button, key] : m_buttons)
            button->setText(localizedText(key, language, tables));
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LocaleChange)
            word(environmentLanguage(this), environmentTables(this));
        QMessageBox::changeEvent(event);
    }

private:
    Alert m_alert;
    std::vector<std::pair<QPushButton*, QString>> m_buttons;
};

// Opens the alert and gives the answer of the button clicked, or escapeAnswer when there was none.
// The box may be destroyed with its parent during the wait, so after the co_await it is reached
// only through a QPointer.
QCoro::Task<int> ask(QWidget* parent, AppLanguage language, Alert alert) {
    // Copied out first, because the alert itself is moved into the box below.
    const std::vector<Alert::Button> buttons = alert.buttons;
    const int defaultAnswer = alert.defaultAnswer;
    const int escapeAnswer = alert.escapeAnswer;
    const QMessageBox::Icon icon = alert.icon;
    auto* box = new QuitPromptBox(parent, std::move(alert));
    box->setObjectName(QStringLiteral("quitPrompt"));
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QStringLiteral("Vistrel"));
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const Alert::Button& button : buttons) {
        // Added without a text; word() fills it in before the box is shown.
        QPushButton* added = box->addButton(QString(), button.role);
        box->addAnswer(added, button.text);
        answers.emplace_back(added, button.answer);
        if (button.answer == defaultAnswer)
            box->setDefaultButton(added);
        if (button.answer == escapeAnswer)
            box->setEscapeButton(added);
    }
    box->word(language, TranslationTables::bundled());
    const QPointer<QMessageBox> shown(box);
    auto answering = openWindowModal(box);
    const bool finished = co_await answering;
    // Stands unless a click is found, so a box that is gone or did not finish counts as escaped.
    int answer = escapeAnswer;
    if (finished && shown) {
        for (const auto& [button, given] : answers) {
            if (shown->clickedButton() == button)
                answer = given;
        }
    }
    // The pointer is null if the box went with its parent, and deleting null does nothing.
    delete shown.data();
    co_return answer;
}

} // namespace

QCoro::Task<bool> MessageBoxQuitPrompts::confirmStop(AppLanguage language) {
    // Return accepts and Escape declines: the default answer is 1, the escape answer 0.
    Alert alert{QMessageBox::Question,
                Fr::text("Arrêter et quitter ?"),
                WordedText::key(Fr::text("Une opération est en cours. Elle sera arrêtée "
                                         "proprement avant de fermer Vistrel.")),
                {{Fr::text("Arrêter et quitter"), QMessageBox::AcceptRole, 1},
                 {Fr::text("Annuler"), QMessageBox::RejectRole, 0}},
                1,
                0};
    auto asking = ask(parentWidget(), language, std::move(alert));
    co_return co_await asking == 1;
}

// The singular has its own key, and any other count takes the plural text. QuitFlow asks only when
// the count is above zero.
QCoro::Task<bool> MessageBoxQuitPrompts::confirmDiscardUnsent(int unsent, AppLanguage language) {
    const WordedText details =
        unsent == 1
            ? WordedText::key(Fr::text("Un fichier modifié n’a pas été envoyé au serveur. En "
                                       "quittant, Vistrel supprime sa copie de l’Espace de "
                                       "travail et ces modifications seront perdues."))
            : WordedText::of([unsent](AppLanguage shownIn, const TranslationTables& tables) {
                  // The count is captured by value and put in after the lookup, so it survives a
                  // change of language: with 3, the French text begins "3 fichiers modifiés".
                  return localizedText(Fr::text("%d fichiers modifiés n’ont pas été envoyés au "
                                                "serveur. En quittant, Vistrel supprime leurs "
                                                "copies de l’Espace de travail et ces "
                                                "modifications seront perdues."),
                                       shownIn, tables)
                      .replace(QStringLiteral("%d"), QString::number(unsent));
              });
    // Unlike in confirmStop(), Return and Escape both give 0 here, so edits are dropped only when
    // the destructive button is chosen.
    Alert alert{QMessageBox::Warning,
                Fr::text("Supprimer les modifications non envoyées ?"),
                details,
                {{Fr::text("Annuler"), QMessageBox::RejectRole, 0},
                 {Fr::text("Supprimer et quitter"), QMessageBox::DestructiveRole, 1}},
                0,
                0};
    auto asking = ask(parentWidget(), language, std::move(alert));
    co_return co_await asking == 1;
}

// The answers are the enum's own values: save is 0, cancel 1 and discard 2. Here 1 therefore means
// staying, whereas in the two questions above it means going ahead.
QCoro::Task<QuitPrompts::SaveAnswer> MessageBoxQuitPrompts::confirmSave(AppLanguage language) {
    Alert alert{
        QMessageBox::Question,
        Fr::text("Enregistrer avant de quitter ?"),
        WordedText::key(Fr::text("Des modifications ne sont pas enregistrées. Vous pouvez "
                                 "les conserver, quitter sans les enregistrer ou revenir à "
                                 "l’application.")),
        {{Fr::text("Enregistrer et quitter"), QMessageBox::AcceptRole, int(SaveAnswer::save)},
         {Fr::text("Annuler"), QMessageBox::RejectRole, int(SaveAnswer::cancel)},
         {Fr::text("Quitter sans enregistrer"), QMessageBox::DestructiveRole,
          int(SaveAnswer::discard)}},
        int(SaveAnswer::save),
        int(SaveAnswer::cancel)};
    auto asking = ask(parentWidget(), language, std::move(alert));
    // The cast back is valid because the buttons and the escape answer hold nothing but SaveAnswer
    // values.
    co_return SaveAnswer(co_await asking);
}

} // namespace vistrel
