#pragma once

#include "app/AppNavigation.h"
#include "app/VanishedLibraryPrompt.h"
#include "core/AppLanguage.h"
#include "model/UpdateNotice.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vistrel {

class AppModel;

// The main window's alerts and sheets that any part of the model raises by setting one of its
// properties: what each asks for, and the answers that clear it. Unlike the screens' view
// models it keeps no projected state and sends the model's signals on as they come: a prompt
// opens or closes in the same turn as the property that asks for it, as the prompts did when
// they followed the model itself.
class PromptsViewModel final : public QObject {
    Q_OBJECT
public:
    explicit PromptsViewModel(AppModel& model, QObject* parent = nullptr);

    // "Autoriser l’accès aux profils…" precedes "OK" when the profile library's key is not
    // readable and the shown error is the text that says so.
    static bool offersProfileAccess(const AppModel& model);
    bool offersProfileAccess() const;

    AppLanguage appLanguage() const;
    AppSection selectedSection() const;
    const std::optional<QString>& pendingHostKeyFingerprint() const;
    const std::optional<QString>& errorMessage() const;
    const std::optional<UpdateNotice>& updateNotice() const;
    const std::optional<VanishedLibraryPrompt>& vanishedLibraryPrompt() const;
    bool showTransferConfirmation() const;
    bool showsBadges() const;
    bool showsFeedback() const;

    void trustPendingHostKey();
    void refusePendingHostKey();
    // Clears the application's error while it still reads `text`; a newer one stays.
    void dismissError(const QString& text);
    void retryProfileStorageAccess();
    void openDownloadPage();
    void dismissUpdateNotice();
    void closeTransferConfirmation();
    void closeBadges();
    void dismissFeedback();
    void dismissVanishedLibraryPrompt();

Q_SIGNALS:
    void appLanguageChanged();
    void pendingHostKeyFingerprintChanged();
    void errorMessageChanged();
    void selectedSectionChanged();
    void profileStorageNeedsAuthorizationChanged();
    void updateNoticeChanged();
    void showTransferConfirmationChanged();
    void showsBadgesChanged();
    void showsFeedbackChanged();
    void vanishedLibraryPromptChanged();

private:
    AppModel& m_model;
};

} // namespace vistrel
