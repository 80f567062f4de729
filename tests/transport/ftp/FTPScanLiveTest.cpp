// The FTP destination's scan of a generated site on the fault server, whose transfer log shows
// how many digests ran at once; run under scripts/with-ftp-servers.

#include "core/Unicode.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::FaultFTPServer;
using testing::FTPServers;
using testing::sha256sum;
using testing::writeFile;

// 500 files in 50 folders; d21 holds one name with a decomposed accent, d30 a leftover upload.
QString folderName(int folder) {
    // The number is padded to two digits, so 7 gives d07 and 21 gives d21. The policies and the
    // leftover path spell d07, d13 and d30 out, and match only while this padding stays.
    return QStringLiteral("d%1").arg(folder, 2, 10, QLatin1Char('0'));
}
// The accented name takes the place of f5.txt in d21, so that folder still holds ten files. Its
// accent is an e followed by U+0301, not the single composed character.
QString fileName(int folder, int file) {
    return folder == 21 && file == 5 ? QStringLiteral("cafe\u0301-5.txt")
                                     : QStringLiteral("f%1.txt").arg(file);
}
const QString leftover =
    QStringLiteral("d30/f1.txt.vistrel-temp-6f1c2d3e-4a5b-4c6d-8e7f-8091a2b3c4d5");

void writeSite(const QString& root) {
    for (int folder = 0; folder < 50; ++folder) {
        QDir().mkpath(root + u'/' + folderName(folder));
        for (int file = 0; file < 10; ++file) {
            const QString path = folderName(folder) + u'/' + fileName(folder, file);
            // The content is the file's own path repeated folder + file + 1 times, so no file is
            // empty and sizes can be foretold: d02/f3.txt is 10 bytes long and repeated 6 times,
            // which makes 60 bytes.
            writeFile(root + u'/' + path, path.toUtf8().repeated(folder + file + 1));
        }
    }
    writeFile(root + u'/' + leftover, "partial");
}

// Regular source files for d00-d24 f0-f4 (d13/f0.txt among them, protected there) and verified
// transfers of d25-d49 f9.
SnapshotsByPath sourceFiles() {
    SnapshotsByPath local;
    for (int folder = 0; folder < 25; ++folder)
        for (int file = 0; file < 5; ++file) {
            // Files 0 to 4 stop short of file 5, the one fileName spells differently, so all 125
            // paths exist in the site, the five under the excluded d07 included.
            const QString path = folderName(folder) + QStringLiteral("/f%1.txt").arg(file);
            local.insert(path, FileSnapshot{path, 1, std::nullopt, QString(64, u'0'),
                                            SnapshotKind::regularFile});
        }
    return local;
}
ManifestEntriesByPath verifiedTransfers() {
    ManifestEntriesByPath manifest;
    // These folders start where sourceFiles stops, so no path is in both maps and a digest can be
    // traced to one of them.
    for (int folder = 25; folder < 50; ++folder) {
        const QString path = folderName(folder) + QStringLiteral("/f9.txt");
        manifest.insert(path, ManifestEntry{path, QString(64, u'0'), 1, std::nullopt, Date{}});
    }
    return manifest;
}

QJsonObject findingJson(const RemoteFinding& finding) {
    return {{QStringLiteral("relativePath"), finding.relativePath},
            {QStringLiteral("isDirectory"), finding.isDirectory},
            {QStringLiteral("size"), finding.size}};
}

// What the callbacks received, in order.
struct ScanRecord {
    QStringList statuses;
    std::vector<AnalysisEvent> events;

    // The handler keeps a pointer to this record, so the record must neither move nor go away
    // while a scan runs. Texts are stored in French, the language of the strings the tests expect.
    ScanStatusHandler status() {
        return [this](LocalizableText text) -> QCoro::Task<void> {
            statuses.push_back(text.in(AppLanguage::french));
            co_return;
        };
    }
    AnalysisEventHandler progress() {
        return [this](AnalysisEvent event) -> QCoro::Task<void> {
            events.push_back(event);
            co_return;
        };
    }
};

class FTPScanLiveTest : public ::testing::Test {
protected:
    // The call waits for the scan's task to end, so the record and the two recorders are complete
    // when it returns. A second scan in the same test would add to the same record.
    SnapshotsByPath scan(const FaultFTPServer& server, SnapshotsByPath local,
                         ManifestEntriesByPath manifest, const ProtectionPolicy& protection,
                         const ExclusionPolicy& exclusion) {
        return testing::waitFor(
            m_service.scanDestination({server.profile(),
                                       CredentialSource::known(m_servers.password),
                                       std::move(local),
                                       std::move(manifest),
                                       protection,
                                       exclusion,
                                       m_excluded,
                                       m_findings,
                                       m_record.status(),
                                       m_record.progress(),
                                       {}}));
    }

    // This member must stay above m_service, whose initializer reads it: members are initialised
    // in the order they are declared.
    FTPServers m_servers = FTPServers::fromEnvironment();
    FTPService m_service{{{}, m_servers.trustingTheTestCA(), nullptr}};
    std::shared_ptr<ExcludedItemsRecorder> m_excluded = std::make_shared<ExcludedItemsRecorder>();
    std::shared_ptr<RemoteFindingsRecorder> m_findings = std::make_shared<RemoteFindingsRecorder>();
    ScanRecord m_record;
};

TEST_F(FTPScanLiveTest, AnEmptyRootIsReadOnOneConnection) {
    FaultFTPServer server(m_servers, {});
    const auto results =
        scan(server, {}, {}, ProtectionPolicy(std::vector<ProtectionRule>{}), ExclusionPolicy());
    EXPECT_TRUE(results.isEmpty());
    // Both totals are reported even with nothing to count: an inventory of 0, then a verification
    // of 0 out of 0. With no file to hash, the reading status stays the only one.
    EXPECT_EQ(m_record.events, (std::vector<AnalysisEvent>{AnalysisEvent::remoteInventory(0, {}),
                                                           AnalysisEvent::verification(0, 0, {})}));
    EXPECT_EQ(m_record.statuses, QStringList{QStringLiteral("Lecture du dossier distant…")});
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 1);
    EXPECT_EQ(server.count(QStringLiteral("QUIT")), 1);
}

TEST_F(FTPScanLiveTest, ASiteIsReadAsTheCheckedInRecordSaysAndOnlySelectedFilesAreHashed) {
    FaultFTPServer server(m_servers, {});
    writeSite(server.root());
    const ProtectionPolicy protection(std::vector<ProtectionRule>{ProtectionRule{
        QStringLiteral("d13"), QStringLiteral("d13"), ProtectionCategory::siteData,
        ProtectionRuleKind::directoryName, QStringLiteral("d13"), true, std::nullopt}});
    const ExclusionPolicy exclusion({ExclusionRule{
        QStringLiteral("d07"), ProtectionRuleKind::directoryName, QStringLiteral("d07"), true}});
    const SnapshotsByPath results =
        scan(server, sourceFiles(), verifiedTransfers(), protection, exclusion);

    QJsonArray resultRows;
    QStringList paths;
    for (const FileSnapshot& snapshot : results)
        paths.push_back(snapshot.relativePath);
    // Rows are compared by position, so the paths are sorted rather than left in the map's order,
    // and hashed inherits that order.
    std::sort(paths.begin(), paths.end());
    QStringList hashed;
    for (const QString& path : paths) {
        // The map is keyed by the composed form while the snapshot keeps the server's spelling, so
        // the decomposed name in d21 has to be normalised for the lookup. The row and the digest
        // check use the spelling as stored.
        const FileSnapshot& snapshot = results[unicode::nfc(path)];
        resultRows.push_back(QJsonObject{{QStringLiteral("relativePath"), path},
                                         {QStringLiteral("size"), snapshot.size},
                                         {QStringLiteral("kind"), rawValue(snapshot.kind)},
                                         {QStringLiteral("hashed"), snapshot.sha256.has_value()}});
        if (snapshot.sha256) {
            hashed.push_back(path);
            // The record only says whether a file was hashed; the digest itself is checked against
            // the file on the server's disk.
            EXPECT_EQ(*snapshot.sha256, sha256sum(server.root() + u'/' + path))
                << path.toStdString();
        }
    }
    QJsonArray excludedRows;
    for (const ExcludedItem& item : m_excluded->items())
        excludedRows.push_back(QJsonObject{{QStringLiteral("relativePath"), item.relativePath},
                                           {QStringLiteral("isDirectory"), item.isDirectory}});
    QJsonArray interrupted;
    for (const RemoteFinding& finding : m_findings->interruptedFindings())
        interrupted.push_back(findingJson(finding));
    QJsonArray decomposed;
    for (const RemoteFinding& finding : m_findings->decomposedFindings())
        decomposed.push_back(findingJson(finding));
    const QJsonObject seen{{QStringLiteral("results"), resultRows},
                           {QStringLiteral("excluded"), excludedRows},
                           {QStringLiteral("interrupted"), interrupted},
                           {QStringLiteral("decomposed"), decomposed}};
    const QJsonObject expected =
        QJsonDocument::fromJson(
            testing::readFile(QStringLiteral(VISTREL_FTP_TEST_DATA "/scan-of-a-site.json")))
            .object();
    // A record that is missing or does not parse gives an empty object, and the loop below would
    // then compare nothing and pass.
    ASSERT_FALSE(expected.isEmpty());
    for (const QString& key : expected.keys())
        EXPECT_EQ(seen[key], expected[key]) << key.toStdString();

    EXPECT_LE(server.mostAtOnce(QStringLiteral("RETR")), 3);
    // One download per digest: files outside the selection are not read, and none is read twice.
    EXPECT_EQ(server.count(QStringLiteral("RETR")), hashed.size());

    // The walk reports each snapshot as it goes, then the totals; the digests follow in the
    // order they end, each with its status.
    const auto& events = m_record.events;
    const qsizetype total = hashed.size();
    // The indexes below rest on this count. With 3 results and 2 digests it would be 7 events:
    // snapshots at 0 to 2, the inventory at 3, the opening verification at 4 and the digests at 5
    // and 6.
    ASSERT_EQ(events.size(), std::size_t(results.size() + 2 + total));
    for (qsizetype index = 0; index < results.size(); ++index)
        EXPECT_EQ(events[index].completed, index + 1);
    EXPECT_EQ(events[results.size()], AnalysisEvent::remoteInventory(results.size(), {}));
    EXPECT_EQ(events[results.size() + 1], AnalysisEvent::verification(0, total, {}));
    QStringList verified;
    for (qsizetype index = 0; index < total; ++index) {
        const AnalysisEvent& event = events[std::size_t(results.size() + 2 + index)];
        EXPECT_EQ(event.kind, AnalysisEvent::Kind::verification);
        EXPECT_EQ(event.completed, index + 1);
        // Status 0 is the one for reading the remote folder, so the digest at index 0 has status
        // 1, which reads 1/total.
        EXPECT_EQ(
            m_record.statuses[index + 1],
            QStringLiteral("Vérification %1/%2 • %3").arg(index + 1).arg(total).arg(event.path));
        verified.push_back(event.path);
    }
    // Digests end in no fixed order, so the paths are sorted before being compared with hashed,
    // which is already sorted.
    std::sort(verified.begin(), verified.end());
    EXPECT_EQ(verified, hashed);
}

} // namespace
} // namespace vistrel
