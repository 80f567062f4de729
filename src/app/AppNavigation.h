#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// The places of the main window and the states the model publishes about them, apart from
// AppModel so that view models and screens can name them without the model's header.

enum class AppSection { deployment, manualDeployment, history, profiles, settings };
enum class ProfilePage { connection, location, deployment, protections, exclusions, session };
enum class SettingsPage { general, deployment, quickAccess, data };

// What the edited profile's password is known to be.
enum class PasswordCredentialState {
    checking,
    missing,
    storedUnverified,
    valid,
    invalid,
    inaccessible
};

QString rawValue(AppSection section);
std::optional<AppSection> sectionFromRawValue(const QString& raw);
QString rawValue(ProfilePage page);
std::optional<ProfilePage> profilePageFromRawValue(const QString& raw);
QString rawValue(SettingsPage page);
std::optional<SettingsPage> settingsPageFromRawValue(const QString& raw);

} // namespace vistrel
