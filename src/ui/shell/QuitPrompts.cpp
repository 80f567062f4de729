#include "ui/shell/QuitPrompts.h"

#include "core/LocalizedText.h"

#include <QMessageBox>
#include <QPushButton>

namespace vistrel {

namespace {

struct Alert {
    QMessageBox box;

    Alert(QWidget* parent, AppLanguage language, QMessageBox::Icon icon, const QString& message,
          const QString& details)
        : box(parent) {
        box.setIcon(icon);
        box.setTextFormat(Qt::PlainText);
        box.setText(localizedText(message, language));
        box.setInformativeText(localizedText(details, language));
        box.setWindowTitle(QStringLiteral("Vistrel"));
    }

    QPushButton* add(const QString& text, QMessageBox::ButtonRole role, AppLanguage language) {
        return box.addButton(localizedText(text, language), role);
    }
};

} // namespace

bool MessageBoxQuitPrompts::confirmStop(AppLanguage language) {
    Alert alert(parentWidget(), language, QMessageBox::Question, Fr::text("Arrêter et quitter ?"),
                Fr::text("Une opération est en cours. Elle sera arrêtée proprement avant de "
                         "fermer Vistrel."));
    QPushButton* stop =
        alert.add(Fr::text("Arrêter et quitter"), QMessageBox::AcceptRole, language);
    QPushButton* cancel = alert.add(Fr::text("Annuler"), QMessageBox::RejectRole, language);
    alert.box.setDefaultButton(stop);
    alert.box.setEscapeButton(cancel);
    alert.box.exec();
    return alert.box.clickedButton() == stop;
}

bool MessageBoxQuitPrompts::confirmDiscardUnsent(int unsent, AppLanguage language) {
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
    Alert alert(parentWidget(), language, QMessageBox::Warning,
                Fr::text("Supprimer les modifications non envoyées ?"), details);
    QPushButton* cancel = alert.add(Fr::text("Annuler"), QMessageBox::RejectRole, language);
    QPushButton* discard =
        alert.add(Fr::text("Supprimer et quitter"), QMessageBox::DestructiveRole, language);
    alert.box.setDefaultButton(cancel);
    alert.box.setEscapeButton(cancel);
    alert.box.exec();
    return alert.box.clickedButton() == discard;
}

QuitPrompts::SaveAnswer MessageBoxQuitPrompts::confirmSave(AppLanguage language) {
    Alert alert(parentWidget(), language, QMessageBox::Question,
                Fr::text("Enregistrer avant de quitter ?"),
                Fr::text("Des modifications ne sont pas enregistrées. Vous pouvez les conserver, "
                         "quitter sans les enregistrer ou revenir à l’application."));
    QPushButton* save =
        alert.add(Fr::text("Enregistrer et quitter"), QMessageBox::AcceptRole, language);
    QPushButton* cancel = alert.add(Fr::text("Annuler"), QMessageBox::RejectRole, language);
    QPushButton* discard =
        alert.add(Fr::text("Quitter sans enregistrer"), QMessageBox::DestructiveRole, language);
    alert.box.setDefaultButton(save);
    alert.box.setEscapeButton(cancel);
    alert.box.exec();
    if (alert.box.clickedButton() == save)
        return SaveAnswer::save;
    if (alert.box.clickedButton() == discard)
        return SaveAnswer::discard;
    return SaveAnswer::cancel;
}

} // namespace vistrel
