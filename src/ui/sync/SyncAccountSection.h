#pragma once

#include "app/viewmodels/SyncScreenRules.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vistrel {

class BusyIndicator;
class SyncViewModel;
class TaskHandle;

// "Compte WebDAV": the account in use with "Modifier le compte…" and "Retirer le compte…", or
// the form that checks and stores one. The form opens by itself without an account. The
// password and the passphrase live only in their fields until they are sent, and are emptied
// once the account is stored, when the form is left, and when the page goes away; a failed
// check keeps them for another try.
class SyncAccountSection final : public QWidget {
    Q_OBJECT
public:
    explicit SyncAccountSection(SyncViewModel& viewModel, QWidget* parent = nullptr);
    ~SyncAccountSection() override;

    // Opens the form (over an existing account too) with the focus on `field`.
    void openForm(syncScreen::AccountField field);
    bool isFormShown() const;

    QLineEdit* addressField() const { return m_address; }
    QLineEdit* userField() const { return m_user; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* passphraseField() const { return m_passphrase; }
    QLabel* addressProblem() const { return m_addressProblem; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* submitButton() const { return m_submit; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* changeNote() const { return m_changeNote; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    QLabel* accountLine() const { return m_accountLine; }
    QPushButton* changeButton() const { return m_change; }
    QPushButton* removeButton() const { return m_remove; }
    // The removal alert while it is open.
    QWidget* removalAlert() const;
    // The check or removal the section started last, for tests.
    const std::shared_ptr<TaskHandle>& work() const { return m_work; }

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void retranslate();
    void recolour();
    void submit();
    void leaveForm();
    void confirmRemoval();
    void forgetSecrets();

    SyncViewModel& m_viewModel;
    QLabel* m_title;
    QWidget* m_form;
    QLabel* m_addressLabel;
    QLineEdit* m_address;
    QLabel* m_addressProblem;
    QLabel* m_userLabel;
    QLineEdit* m_user;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_passphraseLabel;
    QLineEdit* m_passphrase;
    QLabel* m_passphraseNote;
    QLabel* m_changeNote;
    QPushButton* m_submit;
    QPushButton* m_cancel;
    BusyIndicator* m_busy;
    QLabel* m_error;
    QWidget* m_accountRow;
    QLabel* m_accountLine;
    QPushButton* m_change;
    QPushButton* m_remove;
    bool m_editing = false;
    QPointer<QWidget> m_alert;
    std::shared_ptr<TaskHandle> m_work;
};

} // namespace vistrel
