#include "ui/shell/QuitPrompts.h"

#include "core/LocalizedText.h"
#include "ui/dialogs/WindowModalDialog.h"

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
    QString message;
    QString details;
    struct Button {
        QString text;
        QMessageBox::ButtonRole role;
        int answer;
    };
    std::vector<Button> buttons;
    int defaultAnswer;
    int escapeAnswer;
};

QCoro::Task<int> ask(QWidget* parent, AppLanguage language, Alert alert) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("quitPrompt"));
    box->setIcon(alert.icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(localizedText(alert.message, language));
    box->setInformativeText(alert.details);
    box->setWindowTitle(QStringLiteral("Vistrel"));
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const Alert::Button& button : alert.buttons) {
        QPushButton* added = box->addButton(localizedText(button.text, language), button.role);
        answers.emplace_back(added, button.answer);
        if (button.answer == alert.defaultAnswer)
            box->setDefaultButton(added);
        if (button.answer == alert.escapeAnswer)
            box->setEscapeButton(added);
    }
    const QPointer<QMessageBox> shown(box);
    auto answering = openWindowModal(box);
    const bool finished = co_await answering;
    int answer = alert.escapeAnswer;
    if (finished && shown) {
        for (const auto& [button, given] : answers) {
            if (shown->clickedButton() == button)
                answer = given;
        }
    }
    delete shown.data();
    co_return answer;
}

} // namespace

QCoro::Task<bool> MessageBoxQuitPrompts::confirmStop(AppLanguage language) {
    Alert alert{QMessageBox::Question,
                Fr::text("Arrêter et quitter ?"),
                localizedText(Fr::text("Une opération est en cours. Elle sera arrêtée proprement "
                                       "avant de fermer Vistrel."),
                              language),
                {{Fr::text("Arrêter et quitter"), QMessageBox::AcceptRole, 1},
                 {Fr::text("Annuler"), QMessageBox::RejectRole, 0}},
                1,
                0};
    auto asking = ask(parentWidget(), language, std::move(alert));
    co_return co_await asking == 1;
}

QCoro::Task<bool> MessageBoxQuitPrompts::confirmDiscardUnsent(int unsent, AppLanguage language) {
    const QString details =
        unsent == 1
            ? localizedText(Fr::text("Un fichier modifié n’a pas été envoyé au serveur. En "
                                     "quittant, Vistrel supprime sa copie de l’Espace de travail "
                                     "et ces modifications seront perdues."),
                            language)
            : localizedText(Fr::text("%d fichiers modifiés n’ont pas été envoyés au serveur. En "
                                     "quittant, Vistrel supprime leurs copies de l’Espace de "
                                     "travail et ces modifications seront perdues."),
                            language)
                  .replace(QStringLiteral("%d"), QString::number(unsent));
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

QCoro::Task<QuitPrompts::SaveAnswer> MessageBoxQuitPrompts::confirmSave(AppLanguage language) {
    Alert alert{
        QMessageBox::Question,
        Fr::text("Enregistrer avant de quitter ?"),
        localizedText(Fr::text("Des modifications ne sont pas enregistrées. Vous pouvez "
                               "les conserver, quitter sans les enregistrer ou revenir à "
                               "l’application."),
                      language),
        {{Fr::text("Enregistrer et quitter"), QMessageBox::AcceptRole, int(SaveAnswer::save)},
         {Fr::text("Annuler"), QMessageBox::RejectRole, int(SaveAnswer::cancel)},
         {Fr::text("Quitter sans enregistrer"), QMessageBox::DestructiveRole,
          int(SaveAnswer::discard)}},
        int(SaveAnswer::save),
        int(SaveAnswer::cancel)};
    auto asking = ask(parentWidget(), language, std::move(alert));
    co_return SaveAnswer(co_await asking);
}

} // namespace vistrel
