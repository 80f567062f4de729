#include "app/HistoryStore.h"

#include "app/ApplicationFolder.h"
#include "core/AtomicFile.h"
#include "core/Json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>

namespace vistrel {

namespace {
Q_LOGGING_CATEGORY(historyLog, "be.dunmere.Vistrel.history")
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
    writeUnlocked(records);
}

void HistoryStore::append(const DeploymentRecord& record) {
    QMutexLocker locker(&m_lock);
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
