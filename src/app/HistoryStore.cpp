#include "app/HistoryStore.h"

#include "app/AppLog.h"
#include "app/ApplicationFolder.h"
#include "core/AtomicFile.h"
#include "core/Cancellation.h"
#include "core/Json.h"
#include "model/LocalFileReading.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <limits>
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

// What was read of the history: the whole file, or only its first part when it is larger
// than the store reads whole (`isPart`).
struct HistoryFileBytes {
    QByteArray data;
    bool isPart = false;
};

// Read without following a link in its place and without waiting on a FIFO; a stop ends it
// between two chunks.
HistoryFileBytes readHistoryFile(const QString& path, qint64 maximumBytes,
                                 const std::stop_token& stop) {
    FileHandle handle = openRegularFileForReading(path);
    HistoryFileBytes read;
    struct stat status {};
    qint64 wanted = -1;
    if (::fstat(handle.descriptor(), &status) == 0) {
        read.isPart = status.st_size > maximumBytes;
        wanted = read.isPart ? maximumBytes / 8 : qint64(status.st_size);
        read.data.reserve(qsizetype(wanted));
    }
    char buffer[65536];
    for (;;) {
        throwIfStopRequested(stop);
        if (read.isPart && read.data.size() >= wanted) {
            read.data.truncate(qsizetype(wanted));
            break;
        }
        const ssize_t count = ::read(handle.descriptor(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError(errno, QStringLiteral("read"));
        }
        if (count == 0)
            break;
        read.data.append(buffer, count);
        // Grown past the bound since it was measured: read in part as well.
        if (!read.isPart && read.data.size() > maximumBytes) {
            read.isPart = true;
            wanted = maximumBytes / 8;
        }
    }
    return read;
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The history is decoded one record at a time, and each record one file result at a time: the
// largest file is held as its bytes and as records, never also as a JSON tree of all of it.
// These walks only find where values end (strings, escapes and nesting, nothing else is
// interpreted); each small piece is then parsed, and so checked, on its own.
class JsonSpans {
public:
    explicit JsonSpans(QByteArrayView text)
        : m_text(text) {}

    qsizetype size() const { return m_text.size(); }
    char at(qsizetype index) const { return m_text[index]; }
    QByteArrayView slice(qsizetype from, qsizetype to) const {
        return m_text.sliced(from, to - from);
    }
    qsizetype skipSpaces(qsizetype at) const {
        while (at < size() && isJsonSpace(m_text[at]))
            ++at;
        return at;
    }
    // Where the value that starts at `at` ends, or -1 when the text ends first.
    qsizetype valueEnd(qsizetype at) const {
        if (at >= size())
            return -1;
        const char first = m_text[at];
        if (first == '"')
            return stringEnd(at);
        if (first != '{' && first != '[') {
            while (at < size() && !isJsonSpace(m_text[at]) && m_text[at] != ',' &&
                   m_text[at] != '}' && m_text[at] != ']')
                ++at;
            return at;
        }
        int depth = 0;
        for (; at < size(); ++at) {
            const char c = m_text[at];
            if (c == '"') {
                at = stringEnd(at) - 1;
                if (at < 0)
                    return -1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return at + 1;
            }
        }
        return -1;
    }

private:
    qsizetype stringEnd(qsizetype at) const {
        for (++at; at < size(); ++at) {
            if (m_text[at] == '\\')
                ++at;
            else if (m_text[at] == '"')
                return at + 1;
        }
        return -1;
    }

    QByteArrayView m_text;
};

[[noreturn]] void failAt(const QString& where, const QString& why, qsizetype offset) {
    throw JsonDecodingError(where, why + QStringLiteral(" at offset %1").arg(offset));
}

// Hands each element of the top-level array to `visit`, which may throw a decoding error of
// the element; the walk itself throws when the array's shape is broken, and goes on after an
// element that failed only when `elementFailed` takes the error. It ends after
// `maximumElements` elements, whatever follows them.
template <class Visit, class ElementFailed>
void forEachArrayElement(QByteArrayView data, const QString& path, Visit&& visit,
                         ElementFailed&& elementFailed,
                         std::size_t maximumElements = std::numeric_limits<std::size_t>::max()) {
    const JsonSpans text(data);
    qsizetype at = text.skipSpaces(0);
    if (at == text.size() || text.at(at) != '[')
        failAt(path, QStringLiteral("expected an array"), at);
    at = text.skipSpaces(at + 1);
    if (at < text.size() && text.at(at) == ']') {
        at = text.skipSpaces(at + 1);
    } else {
        for (qsizetype index = 0;; ++index) {
            const QString where = path + QStringLiteral("[%1]").arg(index);
            at = text.skipSpaces(at);
            if (at == text.size() || text.at(at) != '{')
                failAt(where, QStringLiteral("expected an object"), at);
            const qsizetype end = text.valueEnd(at);
            if (end < 0)
                failAt(where, QStringLiteral("unterminated object"), text.size());
            try {
                visit(where, text.slice(at, end));
            } catch (const JsonDecodingError& error) {
                elementFailed(error);
            }
            if (std::size_t(index) + 1 >= maximumElements)
                return;
            at = text.skipSpaces(end);
            if (at < text.size() && text.at(at) == ',') {
                ++at;
                continue;
            }
            if (at < text.size() && text.at(at) == ']') {
                at = text.skipSpaces(at + 1);
                break;
            }
            failAt(path, QStringLiteral("expected “,” or “]”"), at);
        }
    }
    if (at != text.size())
        failAt(path, QStringLiteral("unexpected text after the array"), at);
}

QJsonObject parseObject(QByteArrayView text, const QString& where) {
    if (text.size() > HistoryStore::maximumMemberBytes)
        throw JsonDecodingError(where, QStringLiteral("%1 bytes, more than a record of this "
                                                      "history ever holds")
                                           .arg(text.size()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonDecodingError(where, error.errorString());
    if (!document.isObject())
        throw JsonDecodingError(where, QStringLiteral("expected an object"));
    return document.object();
}

// Where the value of the record's member "fileResults" lies, when it is an array written
// under that plain name; otherwise the record is parsed whole.
std::optional<std::pair<qsizetype, qsizetype>> fileResultsSpan(QByteArrayView element,
                                                               const QString& where) {
    const JsonSpans text(element);
    std::optional<std::pair<qsizetype, qsizetype>> found;
    qsizetype at = text.skipSpaces(1);
    while (at < text.size() && text.at(at) == '"') {
        const qsizetype keyEnd = text.valueEnd(at);
        if (keyEnd < 0)
            return std::nullopt;
        const bool isResults = text.slice(at, keyEnd) == QByteArrayView("\"fileResults\"");
        at = text.skipSpaces(keyEnd);
        if (at >= text.size() || text.at(at) != ':')
            return std::nullopt;
        const qsizetype valueBegin = text.skipSpaces(at + 1);
        const qsizetype valueEnd = text.valueEnd(valueBegin);
        if (valueEnd < 0)
            return std::nullopt;
        if (isResults && text.at(valueBegin) == '[') {
            if (found)
                failAt(where, QStringLiteral("“fileResults” given twice"), valueBegin);
            found = std::pair(valueBegin, valueEnd);
        }
        at = text.skipSpaces(valueEnd);
        if (at < text.size() && text.at(at) == ',')
            at = text.skipSpaces(at + 1);
    }
    return found;
}

DeploymentRecord decodeRecord(QByteArrayView element, const QString& where,
                              const std::stop_token& stop) {
    const auto results = fileResultsSpan(element, where);
    if (!results)
        return DeploymentRecord::fromJson(JsonReader(parseObject(element, where), where));
    // The record's own members, with an empty list standing for its results.
    const QByteArray head = element.first(results->first).toByteArray() + "[]" +
                            element.sliced(results->second).toByteArray();
    DeploymentRecord record =
        DeploymentRecord::fromJson(JsonReader(parseObject(head, where), where));
    std::vector<DeploymentRecord::FileResult> decoded;
    const QString resultsPath = where + QStringLiteral(".fileResults");
    forEachArrayElement(
        element.sliced(results->first, results->second - results->first), resultsPath,
        [&](const QString& at, QByteArrayView text) {
            // A record may hold millions of results: the stop is heard within one.
            if (decoded.size() % 4096 == 4095)
                throwIfStopRequested(stop);
            decoded.push_back(
                DeploymentRecord::FileResult::fromJson(JsonReader(parseObject(text, at), at)));
        },
        [](const JsonDecodingError& error) { throw error; });
    record.fileResults = std::move(decoded);
    return record;
}

struct DecodedHistory {
    std::vector<DeploymentRecord> records;
    // The first thing that could not be decoded; the records are those that could.
    std::optional<JsonDecodingError> damage;
};

// `beforeRecord` runs before each record is decoded, and may end the decoding by throwing.
DecodedHistory decodeHistory(const QByteArray& data, std::size_t maximumRecords,
                             const std::stop_token& stop,
                             const std::function<void()>& beforeRecord) {
    DecodedHistory history;
    const auto noteDamage = [&](const JsonDecodingError& error) {
        if (!history.damage)
            history.damage = error;
    };
    try {
        forEachArrayElement(
            data, QStringLiteral("$"),
            [&](const QString& where, QByteArrayView element) {
                beforeRecord();
                history.records.push_back(decodeRecord(element, where, stop));
            },
            noteDamage, maximumRecords);
    } catch (const JsonDecodingError& error) {
        noteDamage(error);
    }
    std::stable_sort(history.records.begin(), history.records.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    return history;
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

HistoryStore::HistoryStore(std::optional<QString> directory, std::shared_ptr<const Clock> clock,
                           qint64 maximumBytes)
    : m_directory(std::move(directory))
    , m_clock(clock ? std::move(clock) : std::make_shared<SystemClock>())
    , m_maximumBytes(maximumBytes) {}

QString HistoryStore::folder() const {
    return m_directory.value_or(applicationSupportFolder());
}

QString HistoryStore::filePath() const {
    const QString path = folder();
    ensurePrivateDirectory(path);
    return path + QStringLiteral("/history.json");
}

HistoryStore::Reading HistoryStore::read(std::stop_token stop) {
    QMutexLocker locker(&m_lock);
    const QString path = filePath();
    const HistoryFileLock fileLock(path);
    return loadLocked(path, stop);
}

HistoryStore::Reading HistoryStore::append(DeploymentRecord&& record) {
    QMutexLocker locker(&m_lock);
    const QString path = filePath();
    const HistoryFileLock fileLock(path);
    Reading reading;
    try {
        reading = loadLocked(path, {});
    } catch (...) {
        if (!isMissingFile(std::current_exception()))
            throw;
    }
    std::vector<DeploymentRecord>& records = reading.records;
    records.insert(records.begin(), std::move(record));
    if (records.size() > maximumRecords)
        records.resize(maximumRecords);
    try {
        writeInParts(path, records);
    } catch (...) {
        // Handed back, so that the caller can still show the run it could not store.
        record = std::move(records.front());
        throw;
    }
    return reading;
}

void HistoryStore::write(const std::vector<DeploymentRecord>& records) {
    QMutexLocker locker(&m_lock);
    const QString path = filePath();
    const HistoryFileLock fileLock(path);
    // The writing moves each record's results out and back, so it works on a copy.
    std::vector<DeploymentRecord> copy = records;
    writeInParts(path, copy);
}

HistoryStore::Reading HistoryStore::loadLocked(const QString& path, const std::stop_token& stop) {
    HistoryFileBytes bytes = readHistoryFile(path, m_maximumBytes, stop);
    DecodedHistory decoded = decodeHistory(
        bytes.data, bytes.isPart ? maximumRecords : std::numeric_limits<std::size_t>::max(), stop,
        [&] {
            willDecodeRecord(stop);
            throwIfStopRequested(stop);
        });
    bytes.data.clear();
    Reading reading{std::move(decoded.records), std::nullopt, bytes.isPart};
    if (!decoded.damage && !bytes.isPart)
        return reading;
    throwIfStopRequested(stop);
    reading.damagedFileSetAsideAs = moveDamagedFileAside(path, m_clock->now());
    if (bytes.isPart) {
        qCWarning(appLog) << "history larger than" << m_maximumBytes << "bytes moved to"
                          << *reading.damagedFileSetAsideAs << "; kept its first"
                          << reading.records.size() << "records";
    } else {
        qCWarning(appLog) << "damaged history moved to" << *reading.damagedFileSetAsideAs << ":"
                          << decoded.damage->what() << "; kept" << reading.records.size()
                          << "records";
    }
    if (!reading.records.empty()) {
        try {
            writeInParts(path, reading.records);
        } catch (const std::exception& error) {
            // They are still shown; the file set aside holds them too.
            qCWarning(appLog) << "records kept from the history set aside not written:"
                              << error.what();
        }
    }
    return reading;
}

void HistoryStore::writeInParts(const QString& path, std::vector<DeploymentRecord>& records) {
    writeFileAtomicallyInParts(
        path, [&records](const FilePartSink& write) { writeHistory(records, write); });
}

} // namespace vistrel
