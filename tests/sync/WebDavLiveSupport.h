#pragma once

#include "core/AesGcm.h"
#include "core/Uuid.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/WaitFor.h"
#include "sync/CloudSyncAccount.h"
#include "sync/WebDavClient.h"
#include "sync/WebDavSyncTransport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// The server of scripts/with-webdav, when the test runs under it.
struct LiveWebDav {
    static bool available() { return qEnvironmentVariableIsSet("VISTREL_WEBDAV_URL"); }
    static QUrl url() { return QUrl(qEnvironmentVariable("VISTREL_WEBDAV_URL")); }
    static QString user() { return qEnvironmentVariable("VISTREL_WEBDAV_USER"); }
    static QString password() { return qEnvironmentVariable("VISTREL_WEBDAV_PASSWORD"); }
    static QString caFile() { return qEnvironmentVariable("VISTREL_WEBDAV_CA_FILE"); }
    static QString root() { return qEnvironmentVariable("VISTREL_WEBDAV_ROOT"); }

    // A fresh folder on the server for one test's account, and its path in the served folder.
    static QUrl freshAddress() {
        const QString folder = QStringLiteral("t-") + newUuidText(UuidCase::lower) + u'/';
        const QUrl address = url().resolved(QUrl(folder));
        WebDavClient client(user(), caFile(), std::chrono::seconds(30));
        const WebDavReply made = vistrel::testing::waitFor(
            client.send("MKCOL", address, {}, {}, webDavMarkerCap, password()));
        EXPECT_EQ(made.status, 201);
        return address;
    }
    static QString folderOf(const QUrl& address) {
        return root() + u'/' + address.path().mid(url().path().size());
    }
    // The same address through the fault proxy of scripts/with-webdav, misbehaving as `mode`
    // says (tests/servers/README.md): "weak-etags", "refuse-if-match", "trickle", "hang",
    // "truncate" or "clean".
    static QUrl through(QStringView mode, QUrl address) {
        const QStringList ports =
            qEnvironmentVariable("VISTREL_WEBDAV_FAULT_PORTS").split(u' ', Qt::SkipEmptyParts);
        for (const QString& entry : ports) {
            if (entry.section(u'=', 0, 0) == mode) {
                address.setPort(entry.section(u'=', 1).toInt());
                return address;
            }
        }
        ADD_FAILURE() << "no fault proxy port for " << mode.toString().toStdString();
        return address;
    }

    // The requests below `address` on which the proxy made the fault `name` ("weakened",
    // "if-match-refused", "trickled", "hung", "truncated"), as "METHOD PATH". The proxy writes
    // each line before the answer it changes, so once a test has seen the fault's effect, the
    // line is there.
    static QStringList faults(QStringView name, const QUrl& address) {
        QFile log(qEnvironmentVariable("VISTREL_WEBDAV_FAULT_LOG"));
        if (!log.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no fault proxy log: run the test under scripts/with-webdav";
            return {};
        }
        const QString prefix = QStringLiteral("fault ") + name + u' ';
        QStringList found;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n')) {
            const QString request = line.mid(prefix.size());
            if (line.startsWith(prefix) && request.section(u' ', 1).startsWith(address.path()))
                found << request;
        }
        return found;
    }

    // Fails the test with each exception the proxy raised without meaning to (scripts/with-webdav
    // fails the whole run on them as well, once it ends).
    static void expectNoProxyErrors() {
        QFile log(qEnvironmentVariable("VISTREL_WEBDAV_FAULT_LOG"));
        if (!log.open(QIODevice::ReadOnly))
            return;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n'))
            if (line.startsWith(QStringLiteral("server-error ")))
                ADD_FAILURE() << "the WebDAV fault proxy raised an exception it did not mean to: "
                              << line.mid(13).toStdString();
    }
};

// A computer's secure store holding the account's password and a key.
inline std::shared_ptr<InMemoryCredentialStore> secretsWith(const QByteArray& key,
                                                            const QString& password) {
    auto secrets = std::make_shared<InMemoryCredentialStore>();
    vistrel::testing::waitFor(secrets->savePassword(password, cloudSyncPasswordAccount));
    vistrel::testing::waitFor(
        secrets->savePassword(QString::fromLatin1(key.toBase64()), cloudSyncKeyAccount));
    return secrets;
}

inline std::unique_ptr<WebDavSyncTransport>
webDavTransport(const QUrl& address, std::shared_ptr<CredentialStore> secrets,
                std::optional<QString> caFile = LiveWebDav::caFile(),
                std::chrono::milliseconds timeout = std::chrono::seconds(30),
                std::chrono::milliseconds deadline = std::chrono::seconds(60)) {
    WebDavSyncTransport::Settings settings;
    settings.account = CloudSyncAccount{address, LiveWebDav::user(), QByteArray(16, 's'), 600'000};
    settings.secrets = std::move(secrets);
    settings.extraCAFile = std::move(caFile);
    settings.transferTimeout = timeout;
    settings.requestDeadline = deadline;
    return std::make_unique<WebDavSyncTransport>(std::move(settings));
}

} // namespace vistrel::testing
