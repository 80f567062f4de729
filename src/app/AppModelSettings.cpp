#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

namespace vistrel {

void AppModel::showStartFileMessage(WordedText words) {
    // Both told when the settings and the history were set aside at one start.
    if (m_startFileMessage && isSameMessage(m_errorMessage, m_startFileMessage->in(m_appLanguage)))
        words =
            WordedText::of([before = *m_startFileMessage, after = words](
                               AppLanguage language, const TranslationTables& tables) -> QString {
                return before.in(language, tables) + QStringLiteral("\n\n") +
                       after.in(language, tables);
            });
    m_startFileMessage = words;
    setErrorMessage(std::move(words));
}

void AppModel::setAutomaticSaving(bool enabled) {
    if (m_phase.isBusy() || enabled == m_automaticSavingEnabled)
        return;
    setAutomaticSavingEnabled(enabled);
    m_services.preferences->setValue(settingsKeys::automaticSavingEnabled, enabled);
    if (!enabled) {
        m_archives->pendingBackupArchive();
        return;
    }
    if (m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

} // namespace vistrel
