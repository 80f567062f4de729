#include "app/HistoryStore.h"

#include "app/ApplicationFolder.h"
#include "core/AtomicFile.h"
#include "core/Json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vistrel {

namespace {
Q_LOGGING_CATEGORY(historyLog, "be.dunmere.Vistrel.history")
// An exclusive lock on "history.lock" beside the history among all processes of the user (the
// application and a command-line deployment may record at once), held for a whole
// read-modify-write, so neither writes back a list that misses the other's record. Where the
// file system offers no locks, the process's own lock still holds.
class HistoryFileLock {
public:
    explicit HistoryFileLock(const QString& historyPath) {
        const QString path =
            historyPath.left(historyPath.lastIndexOf(u'/')) + QStringLiteral("/history.lock");
        m_descriptor = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_descriptor < 0)
            return;
        while (::flock(m_descriptor, LOCK_EX) != 0) {
            if (errno != EINTR) {
                qCWarning(historyLog) << "history lock not taken, errno" << errno;
                break;
            }
        }
    }
    ~HistoryFileLock() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    HistoryFileLock(const HistoryFileLock&) = delete;
    HistoryFileLock& operator=(const HistoryFileLock&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace

HistoryStore::HistoryStore(std::optional<QString> directory)
    : m_directory(std::move(directory)) {}

QString HistoryStore::fileURL() const {
    const QString folder = m_directory.value_or(applicationSupportFolder());
    ensurePrivateDirectory(folder);
    return folder + QStringLiteral("/history.json");
}

void HistoryStore::write(const std::vector<DeploymentRecord>& records) {
    QMutexLocker locker(&m_lock);
    const HistoryFileLock fileLock(fileURL());
    writeUnlocked(records);
}

void HistoryStore::append(const DeploymentRecord& record) {
    QMutexLocker locker(&m_lock);
    const HistoryFileLock fileLock(fileURL());
    auto records = readUnlocked();
    records.push_back(record);
    writeUnlocked(std::move(records));
}

std::vector<DeploymentRecord> HistoryStore::read() const {
    QMutexLocker locker(&m_lock);
    auto records = readUnlocked();
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    return records;
}

std::vector<DeploymentRecord> HistoryStore::readUnlocked() const {
    try {
        QFile file(fileURL());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isArray())
            return {};
        const JsonReader holder(QJsonObject{{QStringLiteral("records"), document.array()}});
        return holder.objects<DeploymentRecord>(QStringLiteral("records"),
                                                &DeploymentRecord::fromJson);
    } catch (const std::exception& error) {
        // A damaged history is shown as empty; the next record replaces it.
        qCWarning(historyLog) << "history not readable:" << error.what();
        return {};
    }
}

void HistoryStore::writeUnlocked(std::vector<DeploymentRecord> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    if (records.size() > maximumRecords)
        records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(maximumRecords));
    QJsonArray array;
    for (const auto& record : records)
        array.append(record.toJson());
    writeFileAtomically(fileURL(), QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace vistrel
