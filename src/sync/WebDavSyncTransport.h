#pragma once

#include "core/OperationQueue.h"
#include "platform/CredentialStore.h"
#include "sync/CloudSyncAccount.h"
#include "sync/CloudSyncSealing.h"
#include "sync/CloudSyncTransport.h"
#include "sync/WebDavClient.h"

#include <QHash>

#include <chrono>
#include <memory>
#include <optional>

namespace vistrel {

// The sync's cloud on a WebDAV server the user picks. Records are the resources of their
// names in the collection "Vistrel/", versions are strong entity tags, saves and deletions
// are conditional (If-Match, or If-None-Match: * for a name not known here), and a refused
// one is answered with the server's record. Payloads are sealed with a key only this user's
// computers hold (the secure store's "cloud-sync-key:v1"); the marker "zone" names the zone
// and checks the key.
class WebDavSyncTransport final : public CloudSyncTransport {
public:
    struct Settings {
        CloudSyncAccount account;
        // Holds the account's password and key.
        std::shared_ptr<CredentialStore> secrets;
        // A further authority the server's certificate may be signed by (tests).
        std::optional<QString> extraCAFile;
        // A transfer with no byte for this long fails, and so does a request that takes longer
        // than its deadline in all.
        std::chrono::milliseconds transferTimeout = webDavTransferTimeout;
        std::chrono::milliseconds requestDeadline = webDavRequestDeadline;
    };

    explicit WebDavSyncTransport(Settings settings);
    ~WebDavSyncTransport() override;

    QCoro::Task<CloudAccountStatus> accountStatus() override;
    QCoro::Task<CloudFetchAllResult> fetchAllRecords() override;
    QCoro::Task<CloudChanges> fetchChanges() override;
    QCoro::Task<QList<CloudRecord>> pushChanges(QList<CloudRecord> saves,
                                                QStringList deletions) override;

    // {"zoneID", "listed": {name: tag at the last fetch, "" when unknown},
    //  "known": {name: tag the next save or deletion is based on}}.
    QJsonObject position() const override;
    void setPosition(const QJsonObject& position) override;

private:
    struct Secrets {
        QString password;
        QByteArray key;
    };

    // Nothing when the store holds no password or no usable key; throws what the store
    // throws.
    QCoro::Task<std::optional<Secrets>> loadSecrets();
    QCoro::Task<Secrets> requireSecrets();
    QCoro::Task<WebDavReply> send(QByteArray verb, QUrl url, WebDavClient::Headers headers,
                                  QByteArray body, qsizetype cap, const Secrets& secrets);
    // The zone the marker names, checked against the held one and the key; nothing when the
    // cloud holds no marker and none is held yet.
    QCoro::Task<std::optional<ZoneMarker>> checkZone(const Secrets& secrets);
    // The collection and the marker, before the first write.
    QCoro::Task<ZoneMarker> createZone(const Secrets& secrets);
    QCoro::Task<CloudChanges> fetch(bool full);
    // The server's record after a refused write, now known; nothing when it is gone.
    QCoro::Task<std::optional<CloudRecord>>
    conflictingRecord(const QString& name, const Secrets& secrets, const ZoneMarker& zone);
    QUrl resource(const QString& name) const;
    [[noreturn]] void deletedByUser();

    Settings m_settings;
    WebDavClient m_client;
    OperationQueue m_queue;
    std::optional<QString> m_zoneID;
    QHash<QString, QByteArray> m_listed;
    QHash<QString, QByteArray> m_known;
};

} // namespace vistrel
