#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

// Where the settings key "cloudSync.account" keeps the account; the password and the key
// are in the secure store only.
inline const QString cloudSyncAccountSettingsKey = QStringLiteral("cloudSync.account");
inline const QString cloudSyncPasswordAccount = QStringLiteral("cloud-sync-password:v1");
inline const QString cloudSyncKeyAccount = QStringLiteral("cloud-sync-key:v1");

// The WebDAV account the configuration is synced through.
struct CloudSyncAccount {
    // The server address the user gave, https, ending in "/"; the data lives in its
    // collection "Vistrel/".
    QUrl address;
    QString user;
    // How the key was derived from the passphrase (the zone marker's values).
    QByteArray salt;
    quint32 iterations = 0;

    QUrl collection() const;

    QJsonObject toJson() const;
    // Nothing for anything but a stored account of this form with an https address.
    static std::optional<CloudSyncAccount> fromJson(const QJsonObject& json);

    friend bool operator==(const CloudSyncAccount&, const CloudSyncAccount&) = default;
};

// The address as an account keeps it: https with a host, no user information, query or
// fragment, the path ending in "/". Nothing for any other.
std::optional<QUrl> cloudSyncAddress(const QString& text);

} // namespace vistrel
