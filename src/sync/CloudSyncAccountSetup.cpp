/*
 * Turns what the user typed into a working WebDAV sync account. It checks the address and login,
 * probes whether the server honours conditional writes, then joins the zone's existing marker or
 * creates one, and finally stores the secrets. The account is returned only after both secrets are
 * saved; it carries the salt and iterations, while the password and derived key go to the
 * credential store. A separate function builds the transport from such an account.
 */
#include "sync/CloudSyncAccountSetup.h"

#include "archives/ArchiveEncryption.h"
#include "core/AesGcm.h"
#include "core/LocalizedText.h"
#include "core/Uuid.h"
#include "model/DestinationLabel.h"
#include "model/FailureLog.h"
#include "sync/CloudSyncSealing.h"
#include "sync/SyncLog.h"
#include "sync/WebDavClient.h"
#include "sync/WebDavListing.h"
#include "sync/WebDavSyncTransport.h"

namespace vistrel {

namespace {

using AccountCase = CloudSyncAccountError::Case;

// Being noreturn, this lets callers dereference an optional right after the check that refuses an
// empty one.
[[noreturn]] void refuse(AccountCase errorCase) {
    throw CloudSyncAccountError(errorCase);
}

// Any answer but the expected one from a server that answered at all means it does not
// keep the promises the sync relies on.
void expect(const WebDavReply& reply, std::initializer_list<int> accepted) {
    // The order decides the error: no status means no answer, and a refused login is told apart
    // before the accepted codes are compared. With {201, 405} accepted, a 403 gives
    // credentialsRefused and a 500 gives unsupportedServer.
    if (!reply.status)
        refuse(AccountCase::unreachable);
    if (reply.is(401) || reply.is(403))
        refuse(AccountCase::credentialsRefused);
    for (int code : accepted)
        if (reply.is(code))
            return;
    refuse(AccountCase::unsupportedServer);
}

// Overwrites its bytes when the scope ends, also when an exception ends it. The bytes must not be
// shared with another QByteArray: fill would detach first and overwrite only its own copy.
struct Wiped {
    QByteArray bytes;
    ~Wiped() { bytes.fill('\0'); }
};

QCoro::Task<QByteArray> derivedKey(WorkerPool& workers, const QString& passphrase, QByteArray salt,
                                   quint32 iterations) {
    // The closure owns its values, so it refers to nothing in this coroutine's frame. It is
    // mutable because the password is moved out of the capture into Wiped, which means that a
    // second call would derive from an emptied password.
    auto derive = [password = passphrase.toUtf8(), salt, iterations]() mutable {
        Wiped wiped{std::move(password)};
        return archiveEncryption::deriveKey(wiped.bytes, salt, iterations);
    };
    try {
        co_return co_await workers.run(std::move(derive));
    } catch (const std::exception&) {
        // A failed derivation counts as an unreadable zone, and the original exception is handed
        // on as the cause.
        throw CloudSyncAccountError(AccountCase::unreadableZone, std::current_exception());
    }
}

} // namespace

std::span<const CloudSyncAccountError::CaseText> CloudSyncAccountError::texts() {
    // QT_TRANSLATE_NOOP only marks the texts for translation and leaves them as literals, which is
    // what allows a constexpr table.
    static constexpr CaseText table[] = {
        {Case::invalidAddress,
         QT_TRANSLATE_NOOP("Fr", "L’adresse du serveur WebDAV doit commencer par « https:// ».")},
        {Case::unreachable,
         QT_TRANSLATE_NOOP("Fr",
                           "Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.")},
        {Case::credentialsRefused,
         QT_TRANSLATE_NOOP("Fr", "Le serveur WebDAV a refusé l’identifiant ou le mot de passe.")},
        {Case::unsupportedServer,
         QT_TRANSLATE_NOOP("Fr", "Ce serveur WebDAV ne protège pas les modifications "
                                 "concurrentes et ne peut pas servir à la synchronisation.")},
        {Case::wrongPassphrase,
         QT_TRANSLATE_NOOP("Fr",
                           "La phrase secrète ne correspond pas à celle des autres ordinateurs.")},
        {Case::unreadableZone,
         QT_TRANSLATE_NOOP("Fr", "Les données de synchronisation du serveur sont illisibles.")},
        {Case::secretsUnavailable,
         QT_TRANSLATE_NOOP(
             "Fr", "Le trousseau du bureau n’a pas pu enregistrer les informations du compte.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

namespace {

// Both parameters are taken by value so that the coroutine frame owns them across each suspension;
// a reference could outlive the caller's object.
QCoro::Task<CloudSyncAccount> setUp(CloudSyncAccountRequest request,
                                    CloudSyncSetupEnvironment environment) {
    const auto address = cloudSyncAddress(request.address);
    if (!address)
        refuse(AccountCase::invalidAddress);
    // An empty passphrase is refused before a request is sent.
    if (request.passphrase.isEmpty())
        refuse(AccountCase::wrongPassphrase);
    // Salt and iterations stay empty until the marker, found or newly written, settles them below.
    CloudSyncAccount account{*address, request.user, {}, 0};
    const QUrl collection = account.collection();
    WebDavClient client(request.user, environment.extraCAFile, environment.transferTimeout,
                        environment.requestDeadline);
    // Adds the password and the marker-sized reply cap to each request. The PROPFIND calls the
    // client directly because it needs the listing cap instead.
    const auto send = [&](QByteArray verb, QUrl url, WebDavClient::Headers headers,
                          QByteArray body = QByteArray()) {
        return client.send(std::move(verb), std::move(url), std::move(headers), std::move(body),
                           webDavMarkerCap, request.password);
    };

    // Named first: GCC 12 cannot keep an initializer list alive across a co_await.
    const WebDavClient::Headers depthZero{{"Depth", "0"},
                                          {"Content-Type", "application/xml; charset=utf-8"}};
    const WebDavClient::Headers createOnly{{"If-None-Match", "*"}};
    const WebDavClient::Headers inventedVersion{{"If-Match", "\"vistrel-invented-version\""}};
    const WebDavClient::Headers createMarker{{"If-None-Match", "*"},
                                             {"Content-Type", "application/json"}};
    const QByteArray probeBody = QByteArrayLiteral("probe");
    // The address itself is queried, not the collection, which may not exist before the MKCOL
    // below. Depth 0 keeps the answer to that one resource.
    const WebDavReply found = co_await client.send(
        "PROPFIND", *address, depthZero, webDavPropfindBody(), webDavListingCap, request.password);
    expect(found, {207});
    const WebDavReply made = co_await send("MKCOL", collection, WebDavClient::Headers());
    // 405 is the WebDAV answer to MKCOL where something already exists, as when another computer
    // has created the collection.
    expect(made, {201, 405});

    // A server that ignores these conditions would let two computers overwrite each other.
    const QUrl probe =
        collection.resolved(QUrl(QStringLiteral(".probe-") + newUuidText(UuidCase::lower)));
    // The name holds a fresh UUID, so this create-only PUT should find nothing there, and two
    // computers probing at once use different files.
    const WebDavReply first = co_await send("PUT", probe, createOnly, probeBody);
    expect(first, {201});
    // Every save of a synced record names the version it replaces: a server that gives no
    // strong version, or refuses the one it gave, would refuse every edit after the first.
    WebDavReply overVersion;
    // Without a version there is nothing to name in If-Match. The refusal waits until after the
    // DELETE.
    if (first.entityTag) {
        const WebDavClient::Headers ifMatch{{"If-Match", *first.entityTag}};
        overVersion = co_await send("PUT", probe, ifMatch, probeBody);
    }
    // The probe exists by now, so a server that honours If-None-Match has to refuse this PUT, and
    // the next one names a version the server never gave.
    const WebDavReply second = co_await send("PUT", probe, createOnly, probeBody);
    const WebDavReply invented = co_await send("PUT", probe, inventedVersion, probeBody);
    // The probe is deleted before the replies are judged, because each check below may throw and
    // would leave the file behind. The answer to the DELETE is not examined.
    co_await send("DELETE", probe, WebDavClient::Headers());
    if (!first.entityTag)
        refuse(AccountCase::unsupportedServer);
    expect(overVersion, {200, 201, 204});
    // The overwrite must return a version as well, since the next edit of a record has to name it.
    if (!overVersion.entityTag)
        refuse(AccountCase::unsupportedServer);
    // Only 412, precondition failed, will do. A 204 here would mean that the server overwrote the
    // file despite the condition.
    expect(second, {412});
    expect(invented, {412});

    const QUrl markerURL = collection.resolved(QUrl(QStringLiteral("zone")));
    QByteArray key;
    // Two passes cover a race between computers. In the first, GET may answer 404 and the PUT 412
    // because another marker arrived in between; the second then reads that marker. A key obtained
    // on the way ends the loop.
    for (int attempt = 0; attempt < 2 && key.isEmpty(); ++attempt) {
        const WebDavReply existing = co_await send("GET", markerURL, WebDavClient::Headers());
        if (existing.is(200)) {
            const auto marker = ZoneMarker::decode(existing.body);
            if (!marker)
                refuse(AccountCase::unreadableZone);
            // Deriving with the marker's own salt and iterations gives the same key on each
            // computer that uses the same passphrase.
            QByteArray candidate = co_await derivedKey(*environment.workers, request.passphrase,
                                                       marker->salt, marker->iterations);
            // The key is tried on the marker before it is kept, so a mistyped passphrase is caught
            // before anything is stored.
            if (!marker->opensWith(candidate)) {
                candidate.fill('\0');
                refuse(AccountCase::wrongPassphrase);
            }
            key = std::move(candidate);
            account.salt = marker->salt;
            account.iterations = marker->iterations;
            break;
        }
        // Only a plain 404 allows a new marker; any other failure must not be taken for an empty
        // zone.
        expect(existing, {404});
        const auto salt = secureRandomBytes(cloudKeySaltLength);
        if (!salt)
            refuse(AccountCase::unreadableZone);
        QByteArray candidate = co_await derivedKey(*environment.workers, request.passphrase, *salt,
                                                   cloudKeyNewIterations);
        const auto marker = ZoneMarker::make(candidate, *salt, cloudKeyNewIterations);
        if (!marker)
            refuse(AccountCase::unreadableZone);
        const WebDavReply written =
            co_await send("PUT", markerURL, createMarker, marker->encoded());
        if (written.is(412)) {
            // This key came from a salt that was never published, so it cannot serve the other
            // computer's marker and is dropped.
            candidate.fill('\0');
            continue; // another computer was first: its marker decides
        }
        expect(written, {201, 204});
        // The key is taken over only once its marker is on the server; otherwise other computers
        // would lack the salt needed to derive it.
        key = std::move(candidate);
        account.salt = *salt;
        account.iterations = cloudKeyNewIterations;
    }
    // Reached with an empty key when both passes lost the race.
    if (key.isEmpty())
        refuse(AccountCase::unreadableZone);

    try {
        co_await environment.secrets->savePassword(request.password, cloudSyncPasswordAccount);
        // The store takes text, so the raw key bytes are saved as Base64.
        co_await environment.secrets->savePassword(QString::fromLatin1(key.toBase64()),
                                                   cloudSyncKeyAccount);
    } catch (const std::exception&) {
        // The key is overwritten on this path too, since the throw skips the fill below.
        key.fill('\0');
        throw CloudSyncAccountError(AccountCase::secretsUnavailable, std::current_exception());
    }
    key.fill('\0');
    co_return account;
}

} // namespace

QCoro::Task<CloudSyncAccount> setUpCloudSyncAccount(CloudSyncAccountRequest request,
                                                    CloudSyncSetupEnvironment environment) {
    // Only the server's name and port: the field may hold anything the user typed.
    const QUrl typed(request.address.trimmed());
    // An address typed without a scheme parses as a path and has no host, which gives the
    // placeholder. Port 443 stands in when none was typed. This text must be built before request
    // is moved into setUp.
    const QString where = typed.host().isEmpty() ? QStringLiteral("(no server named)")
                                                 : serverEndpoint(typed.host(), typed.port(443));
    qCDebug(syncLog).noquote() << "setting up the sync account at" << where;
    auto settingUp =
        withFailureLogged(syncLog(), QStringLiteral("setting up the sync account at ") + where,
                          setUp(std::move(request), std::move(environment)));
    CloudSyncAccount account = co_await settingUp;
    qCInfo(syncLog).noquote() << "sync account set up at" << where;
    co_return account;
}

std::shared_ptr<CloudSyncTransport>
makeCloudSyncTransport(bool allowed, const std::optional<CloudSyncAccount>& account,
                       std::shared_ptr<CredentialStore> secrets,
                       std::optional<QString> extraCAFile) {
    // A null result means there is no transport, so the caller has to test for it.
    if (!allowed || !account || !secrets)
        return nullptr;
    WebDavSyncTransport::Settings settings;
    settings.account = *account;
    settings.secrets = std::move(secrets);
    settings.extraCAFile = std::move(extraCAFile);
    return std::make_shared<WebDavSyncTransport>(std::move(settings));
}

} // namespace vistrel
