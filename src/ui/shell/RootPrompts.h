#pragma once

#include "app/AppNavigation.h"
#include "core/AppLanguage.h"
#include "model/UpdateNotice.h"

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QWidget;

namespace vistrel {

class PromptsViewModel;
class ViewModelFactory;

// The alerts and sheets of the main window that any part of the model raises by setting one
// of its properties: host-key trust, the general error, the update notice, the transfer
// confirmation, the vanished-library sheet, and the badges and feedback sheets. Each is open
// exactly while its property asks for it and writes the
// property back when the user closes it. All are window-modal and opened with open(), so the
// event loop, and the work it runs, goes on behind them.
class RootPrompts final : public QObject {
    Q_OBJECT
public:
    // `viewModels` makes the prompts' view model and those of the sheets; it must outlive the
    // prompts.
    RootPrompts(const ViewModelFactory& viewModels, QWidget* host);

    // The error alert shows only over the history and profiles sections.
    static bool showsErrorAlert(AppSection section, bool hasError);
    struct Texts {
        QString title;
        QString message;
    };
    static Texts updateTexts(const UpdateNotice& notice, AppLanguage language);
    static QString hostKeyMessage(const QString& fingerprint, AppLanguage language);

    // The open prompts, for tests and the pictures of the screens.
    QMessageBox* hostKeyAlert() const { return m_hostKey; }
    QMessageBox* errorAlert() const { return m_error; }
    QMessageBox* updateAlert() const { return m_update; }
    QDialog* sheet(const QString& name) const;

private:
    void followHostKey();
    void followError();
    void followUpdate();
    void followSheets();
    QMessageBox* makeAlert(const QString& title, const QString& message);
    // The sheet `name`, or the placeholder of one still to be built.
    QDialog* makeSheet(const QString& name);
    // Opens the sheet `name` while `shown`, closes it otherwise; `closed` runs when the user
    // closed it.
    void followSheet(QPointer<QDialog>& sheet, const QString& name, bool shown,
                     std::function<void()> closed);

    const ViewModelFactory& m_viewModels;
    PromptsViewModel* m_prompts;
    QWidget* m_host;
    QPointer<QMessageBox> m_hostKey;
    QPointer<QMessageBox> m_error;
    QPointer<QMessageBox> m_update;
    QPointer<QDialog> m_transferConfirmation;
    QPointer<QDialog> m_badges;
    QPointer<QDialog> m_feedback;
    QPointer<QDialog> m_vanishedLibrary;
    std::optional<QUuid> m_vanishedLibraryShown;
};

} // namespace vistrel
