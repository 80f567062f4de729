#include "app/AppModel.h"
#include "app/SettingsFeatureModel.h"
#include "app/UpdatesModel.h"

namespace vistrel {

void AppModel::chooseLanguage(AppLanguage language) {
    if (language == m_appLanguage)
        return;
    setAppLanguage(language);
    // The loads set the language without this; the user's choice is a settings change.
    m_settings->settingsDidChange();
}

void AppModel::chooseAutomaticUpdateCheck(bool enabled) {
    m_updates->setAutomaticUpdateCheck(enabled);
}

void AppModel::chooseAutomaticUploadOfEdits(bool enabled) {
    if (!m_settings->looksMayChange())
        return;
    m_fileOpeningPreferences.setAutomaticallyUploadEdits(enabled);
    Q_EMIT fileOpeningPreferencesChanged();
}

} // namespace vistrel
