#include "app/HistoryStore.h"

#include "app/AppLog.h"
#include "app/ApplicationFolder.h"
#include "core/AtomicFile.h"
#include "core/Json.h"
#include "model/LocalFileReading.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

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
                qCWarning(appLog) << "history lock not taken, errno" << errno;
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

// The whole file, read without following a link in its place and without waiting on a FIFO.
QByteArray readHistoryFile(const QString& path) {
    FileHandle handle = openRegularFileForReading(path);
    QByteArray data;
    struct stat status {};
    if (::fstat(handle.descriptor(), &status) == 0 && status.st_size > 0)
        data.reserve(qsizetype(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(handle.descriptor(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError(errno, QStringLiteral("read"));
        }
        if (count == 0)
            break;
        data.append(buffer, count);
    }
    return data;
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The history is decoded one record at a time: the largest file (100 records of thousands of
// results) is held as its bytes and as records, never also as one whole JSON tree. This walk
// only finds where each element of the top-level array ends; each element is then parsed,
// and so checked, on its own.
template <class Visit>
void forEachArrayElement(const QByteArray& data, Visit&& visit) {
    const char* const text = data.constData();
    const qsizetype size = data.size();
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < size && isJsonSpace(text[at]))
            ++at;
    };
    const auto fail = [&](const QString& where, const QString& why) {
        throw JsonDecodingError(where, why + QStringLiteral(" at offset %1").arg(at));
    };
    skipSpaces();
    if (at == size || text[at] != '[')
        fail(QStringLiteral("$"), QStringLiteral("expected an array"));
    ++at;
    skipSpaces();
    qsizetype index = 0;
    if (at < size && text[at] == ']') {
        ++at;
    } else {
        for (;; ++index) {
            const QString where = QStringLiteral("$[%1]").arg(index);
            skipSpaces();
            if (at == size || text[at] != '{')
                fail(where, QStringLiteral("expected an object"));
            const qsizetype begin = at;
            int depth = 0;
            bool inString = false;
            for (; at < size; ++at) {
                const char c = text[at];
                if (inString) {
                    if (c == '\\')
                        ++at;
                    else if (c == '"')
                        inString = false;
                } else if (c == '"') {
                    inString = true;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if ((c == '}' || c == ']') && --depth == 0) {
                    ++at;
                    break;
                }
            }
            if (depth != 0 || at > size)
                fail(where, QStringLiteral("unterminated object"));
            visit(where, QByteArray::fromRawData(text + begin, at - begin));
            skipSpaces();
            if (at < size && text[at] == ',') {
                ++at;
                continue;
            }
            if (at < size && text[at] == ']') {
                ++at;
                break;
            }
            fail(QStringLiteral("$"), QStringLiteral("expected “,” or “]”"));
        }
    }
    skipSpaces();
    if (at != size)
        fail(QStringLiteral("$"), QStringLiteral("unexpected text after the array"));
}

std::vector<DeploymentRecord> decodeHistory(const QByteArray& data) {
    std::vector<DeploymentRecord> records;
    forEachArrayElement(data, [&](const QString& where, const QByteArray& element) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(element, &error);
        if (error.error != QJsonParseError::NoError)
            throw JsonDecodingError(where, error.errorString());
        if (!document.isObject())
            throw JsonDecodingError(where, QStringLiteral("expected an object"));
        records.push_back(DeploymentRecord::fromJson(JsonReader(document.object(), where)));
    });
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    return records;
}

// A record's text as QJsonDocument writes it on its own, without the final line break.
QByteArray recordText(const DeploymentRecord& record) {
    QByteArray text = QJsonDocument(record.toJson()).toJson(QJsonDocument::Indented);
    text.chop(1);
    return text;
}

// Hands the history's text on in parts of about a mebibyte.
class HistoryWriter {
public:
    explicit HistoryWriter(const FilePartSink& sink)
        : m_sink(sink) {}

    // Text of a record's own document, moved in by one level as the array's element.
    void indented(QByteArrayView text) {
        qsizetype from = 0;
        for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', from)) {
            m_part += text.sliced(from, at + 1 - from);
            m_part += "    ";
            from = at + 1;
        }
        m_part += text.sliced(from);
        if (m_part.size() >= partSize) {
            m_sink(m_part);
            m_part.clear();
        }
    }
    void plain(QByteArrayView text) { m_part += text; }
    void finish() {
        if (!m_part.isEmpty())
            m_sink(m_part);
    }

private:
    static constexpr qsizetype partSize = 1 << 20;
    const FilePartSink& m_sink;
    QByteArray m_part;
};

// One file result as its record's document holds it: the result's own document, its lines
// moved in by the two levels of the record and its array.
QByteArray resultText(const DeploymentRecord::FileResult& result) {
    QByteArray text = QJsonDocument(result.toJson()).toJson(QJsonDocument::Indented);
    text.chop(1);
    return QByteArray("        " + text.replace('\n', QByteArrayLiteral("\n        ")));
}

// A record of many file results is written one result at a time: its document is made with
// the first result only, and the others are written in after it in the same layout, so that
// no tree and no text of every result is ever held. The layout is checked on the first result
// and the whole document made as before when it is not the one expected.
void writeRecord(DeploymentRecord& record, HistoryWriter& out) {
    if (!record.fileResults || record.fileResults->size() < 2) {
        out.indented(recordText(record));
        return;
    }
    std::vector<DeploymentRecord::FileResult> results = std::move(*record.fileResults);
    record.fileResults = std::vector<DeploymentRecord::FileResult>{results.front()};
    const QByteArray head = recordText(record);
    record.fileResults = std::move(results);
    const QByteArray first =
        QByteArray("\n    \"fileResults\": [\n" + resultText(record.fileResults->front()));
    const qsizetype at = head.indexOf(first);
    if (at < 0 || !QByteArrayView(head).sliced(at + first.size()).startsWith("\n    ]")) {
        out.indented(recordText(record));
        return;
    }
    out.indented(QByteArrayView(head).first(at + first.size()));
    for (std::size_t i = 1; i < record.fileResults->size(); ++i) {
        out.plain(",");
        out.indented(QByteArray("\n" + resultText((*record.fileResults)[i])));
    }
    out.indented(QByteArrayView(head).sliced(at + first.size()));
}

// The layout QJsonDocument gives a whole array, written one record at a time so that no tree
// of every record exists beside the records and the text. The records are handed back as they
// came.
void writeHistory(std::vector<DeploymentRecord>& records, const FilePartSink& sink) {
    HistoryWriter out(sink);
    out.plain("[\n");
    for (std::size_t index = 0; index < records.size(); ++index) {
        out.plain("    ");
        writeRecord(records[index], out);
        out.plain(index + 1 < records.size() ? ",\n" : "\n");
    }
    out.plain("]\n");
    out.finish();
}

bool isMissingFile(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SystemError& failure) {
        return failure.errorNumber() == ENOENT;
    } catch (...) {
        return false;
    }
}

} // namespace

HistoryStore::HistoryStore(std::optional<QString> directory, std::shared_ptr<const Clock> clock)
    : m_directory(std::move(directory))
    , m_clock(clock ? std::move(clock) : std::make_shared<SystemClock>()) {}

QString HistoryStore::fileURL() const {
    const QString folder = m_directory.value_or(applicationSupportFolder());
    ensurePrivateDirectory(folder);
    return folder + QStringLiteral("/history.json");
}

std::vector<DeploymentRecord> HistoryStore::load() {
    QMutexLocker locker(&m_lock);
    const QString path = fileURL();
    const HistoryFileLock fileLock(path);
    return loadLocked(path);
}

std::vector<DeploymentRecord> HistoryStore::append(DeploymentRecord record) {
    QMutexLocker locker(&m_lock);
    const QString path = fileURL();
    const HistoryFileLock fileLock(path);
    std::vector<DeploymentRecord> records;
    try {
        records = loadLocked(path);
    } catch (...) {
        if (!isMissingFile(std::current_exception()))
            throw;
    }
    records.insert(records.begin(), std::move(record));
    if (records.size() > maximumRecords)
        records.resize(maximumRecords);
    writeInParts(path, records);
    return records;
}

void HistoryStore::write(const std::vector<DeploymentRecord>& records) {
    QMutexLocker locker(&m_lock);
    const QString path = fileURL();
    const HistoryFileLock fileLock(path);
    // The writing moves each record's results out and back, so it works on a copy.
    std::vector<DeploymentRecord> copy = records;
    writeInParts(path, copy);
}

std::vector<DeploymentRecord> HistoryStore::loadLocked(const QString& path) {
    const QByteArray data = readHistoryFile(path);
    try {
        return decodeHistory(data);
    } catch (const JsonDecodingError& error) {
        const QString movedTo = moveDamagedFileAside(path, m_clock->now());
        qCWarning(appLog) << "damaged history moved to" << movedTo << ":" << error.what();
        return {};
    }
}

void HistoryStore::writeInParts(const QString& path, std::vector<DeploymentRecord>& records) {
    writeFileAtomicallyInParts(
        path, [&records](const FilePartSink& write) { writeHistory(records, write); });
}

} // namespace vistrel
