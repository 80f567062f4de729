/*
 * Runs a synchronisation plan through the real FTP service between two folders on disk and records
 * what it reports. The change builders write the files first and return changes whose snapshots
 * match them; `apply` hands the chosen changes to the service. Each reported event is added to
 * `events` as text and then passed to the test's hook. The service calls back into the object,
 * which must therefore outlive every task it returns.
 */
#pragma once

#include "model/DestinationTransport.h"
#include "support/FakeClock.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace vistrel::testing {

inline const ProtectionPolicy noProtection{std::vector<ProtectionRule>{}};

// A regular file of these bytes, hashed as the analysis hashes it.
FileSnapshot snapshotOf(const QString& path, const QByteArray& bytes);

// One line per event: "started a 1", "retrying a 2", "transferred a", "succeeded a",
// "failed a: message".
QString describe(const TransferEvent& event);

// The error's text as a French FTP transfer shows it.
QString message(const std::exception& error);

// A source folder, a destination folder served by some server, and the plan between them.
class Deployment {
public:
    Deployment(QString destination, SyncProfile profile, FTPServers servers)
        : m_destination(std::move(destination))
        , m_profile(std::move(profile))
        , m_servers(std::move(servers)) {
        // The service holds this same clock, so the setting is in force before the first `apply`.
        m_clock->setPassesPauses(true);
    }

    // Writes to the source folder only and leaves `remote` unset, as the destination has no such
    // file yet.
    SyncChange addition(const QString& path, const QByteArray& bytes) {
        put(source(path), bytes);
        SyncChange change{path, ChangeAction::add};
        change.local = snapshotOf(path, bytes);
        change.isSelected = true;
        return change;
    }
    // Old bytes go to the destination and new ones to the source. With "ab" and "abcd", `remote`
    // has size 2 and `local` size 4. The selection and the local snapshot come from `addition`,
    // whose action is then replaced.
    SyncChange modification(const QString& path, const QByteArray& oldBytes,
                            const QByteArray& newBytes) {
        put(destination(path), oldBytes);
        SyncChange change = addition(path, newBytes);
        change.action = ChangeAction::modify;
        change.remote = snapshotOf(path, oldBytes);
        return change;
    }
    // Only the destination gets the file; with nothing in the source, `local` stays unset.
    SyncChange deletion(const QString& path, const QByteArray& bytes) {
        put(destination(path), bytes);
        SyncChange change{path, ChangeAction::delete_};
        change.remote = snapshotOf(path, bytes);
        change.isSelected = true;
        return change;
    }

    QCoro::Task<TransferOutcome> apply(std::vector<SyncChange> plan,
                                       ProtectionPolicy protection = noProtection,
                                       std::stop_token stop = {}) {
        // Captures `this`, so the deployment has to stay alive until the returned task has ended.
        TransferEventHandler report = [this](TransferEvent event) -> QCoro::Task<void> {
            // Recorded before the hook runs, so a hook that looks at `events` finds its own event
            // there.
            events.push_back(describe(event));
            if (onEvent)
                onEvent(event);
            co_return;
        };
        return m_service.applyChanges({std::move(plan), m_source.path(), m_profile,
                                       CredentialSource::known(m_servers.password),
                                       std::move(protection), AppLanguage::french,
                                       std::move(report), stop});
    }

    QString source(const QString& path) const { return m_source.filePath(path); }
    QString destination(const QString& path) const { return m_destination + u'/' + path; }
    // Takes the second word and cuts it at a colon: "failed a: message" gives "a:" and then "a".
    // The match is exact, so "a" does not find "a/b", and a path with a space or colon in it finds
    // nothing.
    QStringList eventsOf(const QString& path) const {
        QStringList found;
        for (const QString& event : events)
            if (event.section(u' ', 1, 1).section(u':', 0, 0) == path)
                found.push_back(event);
        return found;
    }
    const FakeClock& clock() const { return *m_clock; }

    // Grows over all calls of `apply`; nothing here empties it between runs.
    QStringList events;
    std::function<void(const TransferEvent&)> onEvent;
    // Called on a connection's thread with each temporary name once its upload is stored.
    std::function<void(const QString&)> onStored;

private:
    // Creates the parent folders first: for "/tmp/x/www/a.txt" the section is "/tmp/x/www".
    static void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(path.section(u'/', 0, -2));
        writeFile(path, bytes);
    }

    // Removed with its contents when the deployment ends, unlike the destination, which belongs to
    // the caller.
    QTemporaryDir m_source;
    QString m_destination;
    SyncProfile m_profile;
    FTPServers m_servers;
    std::shared_ptr<FakeClock> m_clock = std::make_shared<FakeClock>(Date{800'000'000});
    // Declared last because its initialiser reads `m_servers` and `m_clock`, and members are
    // initialised in order of declaration. It is also destroyed first, while those still exist.
    // The hook looks at `onStored` at each call, so a test can set it after construction.
    FTPService m_service{{{}, m_servers.trustingTheTestCA(), m_clock, [this](const QString& name) {
                              if (onStored)
                                  onStored(name);
                          }}};
};

} // namespace vistrel::testing
