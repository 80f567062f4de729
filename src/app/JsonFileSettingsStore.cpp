#include "app/JsonFileSettingsStore.h"

#include "app/AppLog.h"
#include "core/AtomicFile.h"
#include "core/Error.h"
#include "core/ExclusiveFileLock.h"
#include "core/Json.h"
#include "core/ResumeContext.h"
#include "model/LocalFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

const QString typeKey = QStringLiteral("type");
const QString valueKey = QStringLiteral("value");

QJsonObject entry(const char* type, const QJsonValue& value) {
    return QJsonObject{{typeKey, QLatin1String(type)}, {valueKey, value}};
}

// What identifies the file a read or a write left: another process's write replaces it
// (another inode) or changes it (size and times), so a file that still has it holds what was
// read or written then.
struct SettingsFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit SettingsFileStamp(const struct stat& status)
        : device(status.st_dev)
        , inode(status.st_ino)
        , size(status.st_size)
        , modified(status.st_mtim)
        , changed(status.st_ctim) {}

    bool matches(const struct stat& status) const {
        return device == status.st_dev && inode == status.st_ino && size == status.st_size &&
               modified.tv_sec == status.st_mtim.tv_sec &&
               modified.tv_nsec == status.st_mtim.tv_nsec &&
               changed.tv_sec == status.st_ctim.tv_sec && changed.tv_nsec == status.st_ctim.tv_nsec;
    }
};

// The settings file's bytes, or why there are none.
struct SettingsFileRead {
    enum class Outcome {
        read,
        missing,
        // Left as it is: `errorNumber` the system's reason, 0 when not a regular file.
        unusable,
        // More than the store reads as settings; not read.
        tooLarge,
    };
    Outcome outcome = Outcome::read;
    QByteArray bytes;
    int errorNumber = 0;
    std::optional<SettingsFileStamp> stamp;
};

SettingsFileRead readSettingsFile(const QString& path, qint64 maximumBytes) {
    using Outcome = SettingsFileRead::Outcome;
    // Not followed: a link may lead anywhere, and writing would replace the link itself.
    // Not blocking: a FIFO in its place would wait for a writer.
    const FileHandle file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    SettingsFileRead result;
    if (!file.isOpen()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            result.outcome = Outcome::missing;
        } else {
            result.outcome = Outcome::unusable;
            // What O_NOFOLLOW answers for a link: it is not a regular file.
            result.errorNumber = error == ELOOP ? 0 : error;
        }
        return result;
    }
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) {
        result.outcome = Outcome::unusable;
        result.errorNumber = errno;
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.outcome = Outcome::unusable;
        return result;
    }
    if (status.st_size > maximumBytes) {
        result.outcome = Outcome::tooLarge;
        return result;
    }
    result.bytes.reserve(qsizetype(status.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.descriptor(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.outcome = Outcome::unusable;
            result.errorNumber = errno;
            return result;
        }
        if (count == 0)
            break;
        result.bytes.append(buffer, count);
        // Grown since it was measured.
        if (result.bytes.size() > maximumBytes) {
            result.outcome = Outcome::tooLarge;
            result.bytes.clear();
            return result;
        }
    }
    result.stamp.emplace(status);
    return result;
}

// The file's JSON object, when it is one.
std::optional<QJsonObject> settingsObject(const SettingsFileRead& found) {
    if (found.outcome != SettingsFileRead::Outcome::read)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(found.bytes);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

const char* settingsReadFailure(const SettingsFileRead& found) {
    return found.errorNumber == 0 ? "is not a regular file" : std::strerror(found.errorNumber);
}

// `base` with this store's changed entries laid over it.
QJsonObject settingsWithChanges(QJsonObject base, const QJsonObject& entries,
                                const QSet<QString>& changedKeys) {
    for (const QString& key : changedKeys) {
        const auto changed = entries.constFind(key);
        if (changed == entries.constEnd())
            base.remove(key);
        else
            base.insert(key, *changed);
    }
    return base;
}

} // namespace

// What the store and its queued writes share. The file as last read or written is the
// writer's: the constructor sets it before any write is queued, and only writes use it after.
// The handlers are the store's thread's: set there, and called there through posted calls.
struct JsonFileSettingsStore::Writer {
    QJsonObject fileEntries;
    std::optional<SettingsFileStamp> fileStamp;
    // The date of the damaged file still to be moved aside before a write. Set on the main
    // thread before the write that carries it is queued; the writer clears it once moved.
    std::optional<Date> damagedFileDate;
    std::atomic<quint64> latestGeneration{0};
    // Set once a write found a thing it must not replace: nothing is written after it.
    std::atomic<bool> refused{false};
    WriteFailureHandler writeFailed;
    FileProblemHandler problemFound;
};

namespace {

// Tells the handler on the store's thread, where it was set and where it is read. Posted as a
// call, not a suspended coroutine, so that a report still queued when the program ends is
// dropped with its event instead of leaving a frame behind.
template <class Shared>
void reportSettingsWriteFailure(const ResumeContext& home, std::shared_ptr<Shared> shared,
                                FileWriteError failure) {
    home.post([shared = std::move(shared), failure = std::move(failure)] {
        if (shared->writeFailed)
            shared->writeFailed(failure);
    });
}

template <class Shared>
void reportSettingsFileProblem(const ResumeContext& home, std::shared_ptr<Shared> shared,
                               SettingsFileProblem problem) {
    home.post([shared = std::move(shared), problem = std::move(problem)] {
        if (shared->problemFound)
            shared->problemFound(problem);
    });
}

} // namespace

JsonFileSettingsStore::JsonFileSettingsStore(QString path, std::function<Date()> now,
                                             qint64 maximumBytes)
    : m_path(std::move(path))
    , m_now(std::move(now))
    , m_maximumBytes(maximumBytes)
    , m_shared(std::make_shared<Writer>())
    , m_writer({1, std::chrono::seconds(30), "vistrel-settings"}) {
    read();
}

void JsonFileSettingsStore::read() {
    using Outcome = SettingsFileRead::Outcome;
    // Read under the folder's lock when there is a folder, so that a file moved aside is the
    // one found damaged, not a good one another process wrote in between.
    const QString folder = QFileInfo(m_path).absolutePath();
    std::optional<ExclusiveFileLock> lock;
    if (QFileInfo(folder).isDir())
        lock.emplace(folder);
    const SettingsFileRead found = readSettingsFile(m_path, m_maximumBytes);
    if (found.outcome == Outcome::missing)
        return; // nothing stored yet
    if (found.outcome == Outcome::unusable) {
        qCWarning(appLog) << "settings file" << settingsReadFailure(found)
                          << "- left as it is; changes last for this run only";
        m_fileState = FileState::untouchable;
        m_startProblem =
            SettingsFileProblem{SettingsFileProblem::Kind::unusable, m_path, {}, found.errorNumber};
        return;
    }
    if (std::optional<QJsonObject> object = settingsObject(found)) {
        m_entries = *object;
        m_shared->fileEntries = std::move(*object);
        m_shared->fileStamp = found.stamp;
        return;
    }
    qCWarning(appLog) << "settings file"
                      << (found.outcome == Outcome::tooLarge ? "larger than any settings"
                                                             : "is not a JSON object")
                      << "- starting from the defaults";
    try {
        const QString movedTo = moveDamagedFileAside(m_path, m_now());
        qCWarning(appLog) << "damaged settings file moved to" << movedTo;
        m_startProblem =
            SettingsFileProblem{SettingsFileProblem::Kind::setAside, m_path, movedTo, 0};
    } catch (const SystemError& error) {
        // Tried again by the first write; nothing is written over it meanwhile.
        qCWarning(appLog) << "damaged settings file not moved aside:" << error.debugDescription();
        m_fileState = FileState::damaged;
        m_startProblem = SettingsFileProblem{
            SettingsFileProblem::Kind::damagedNotSetAside, m_path, {}, error.errorNumber()};
    }
}

JsonFileSettingsStore::~JsonFileSettingsStore() {
    m_writer.shutdown();
}

QString JsonFileSettingsStore::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.json"));
}

std::optional<SettingValue> JsonFileSettingsStore::value(const QString& key) const {
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return decode(*found);
}

void JsonFileSettingsStore::setValue(const QString& key, const SettingValue& value) {
    m_entries.insert(key, encode(value));
    m_changedKeys.insert(key);
    scheduleWrite();
}

void JsonFileSettingsStore::remove(const QString& key) {
    if (!m_entries.contains(key))
        return;
    m_entries.remove(key);
    m_changedKeys.insert(key);
    scheduleWrite();
}

void JsonFileSettingsStore::copyEntry(const QString& from, const QString& to) {
    const auto found = m_entries.constFind(from);
    if (found == m_entries.constEnd())
        return;
    m_entries.insert(to, *found);
    m_changedKeys.insert(to);
    scheduleWrite();
}

void JsonFileSettingsStore::setWriteFailureHandler(WriteFailureHandler handler) {
    m_shared->writeFailed = std::move(handler);
}

void JsonFileSettingsStore::setFileProblemHandler(FileProblemHandler handler) {
    m_shared->problemFound = std::move(handler);
    if (m_startProblem && m_shared->problemFound)
        m_shared->problemFound(*m_startProblem);
}

void JsonFileSettingsStore::flush() {
    m_writer.waitForDone();
}

void JsonFileSettingsStore::scheduleWrite() {
    if (m_fileState == FileState::untouchable || m_shared->refused.load())
        return; // in memory for this run only: the file stays as it was found
    if (m_fileState == FileState::damaged) {
        m_shared->damagedFileDate = m_now();
        m_fileState = FileState::writable;
    }
    const quint64 generation = ++m_shared->latestGeneration;
    auto write = [path = m_path, maximumBytes = m_maximumBytes, now = m_now, entries = m_entries,
                  changedKeys = m_changedKeys, generation, shared = m_shared,
                  home = ResumeContext::currentThread()] {
        // A newer snapshot is queued behind this one and will be written instead.
        if (shared->latestGeneration.load() != generation || shared->refused.load())
            return;
        const QString folder = QFileInfo(path).absolutePath();
        const QByteArray encodedPath = QFile::encodeName(path);
        // The folder named is the settings folder, or the one above it that could not be made.
        std::optional<FileWriteError> failure;
        try {
            ensurePrivateDirectory(folder);
            const ExclusiveFileLock lock(folder);
            // Never written over: if it cannot be moved, nothing is written and the next
            // change tries again.
            if (shared->damagedFileDate) {
                const QString movedTo = moveDamagedFileAside(path, *shared->damagedFileDate);
                shared->damagedFileDate.reset();
                qCWarning(appLog) << "damaged settings file moved to" << movedTo;
            }
            // What the changes are laid over: nothing when the file is missing (everything this
            // store knows is written), what this store last wrote when the file is still that
            // one, else the file as another process left it.
            std::optional<QJsonObject> base;
            struct stat status {};
            if (::lstat(encodedPath.constData(), &status) != 0) {
                if (errno != ENOENT)
                    throw SystemError(errno, QStringLiteral("lstat"));
            } else if (S_ISREG(status.st_mode) && shared->fileStamp &&
                       shared->fileStamp->matches(status)) {
                base = shared->fileEntries;
            } else {
                const SettingsFileRead found = readSettingsFile(path, maximumBytes);
                if (found.outcome == SettingsFileRead::Outcome::unusable) {
                    qCWarning(appLog) << "settings file" << settingsReadFailure(found)
                                      << "- left as it is; changes last for this run only";
                    shared->refused = true;
                    reportSettingsFileProblem(home, shared,
                                              {SettingsFileProblem::Kind::unusableDuringRun,
                                               path,
                                               {},
                                               found.errorNumber});
                    return;
                }
                base = settingsObject(found);
                if (!base && found.outcome != SettingsFileRead::Outcome::missing) {
                    // Another process's, and not settings: kept for the user, not replaced.
                    const QString movedTo = moveDamagedFileAside(path, now());
                    qCWarning(appLog) << "damaged settings file moved to" << movedTo;
                }
            }
            QJsonObject written =
                base ? settingsWithChanges(std::move(*base), entries, changedKeys) : entries;
            writeFileAtomically(path, QJsonDocument(written).toJson(QJsonDocument::Indented));
            shared->fileStamp.reset();
            if (::lstat(encodedPath.constData(), &status) == 0) {
                shared->fileEntries = std::move(written);
                shared->fileStamp.emplace(status);
            }
        } catch (const FileWriteError& error) {
            qCWarning(appLog) << "settings not written:" << error.debugDescription();
            failure.emplace(error.path() == path ? folder : error.path(), error.errorNumber());
        } catch (const SystemError& error) {
            qCWarning(appLog) << "settings not written:" << error.debugDescription();
            failure.emplace(folder, error.errorNumber());
        } catch (const Error& error) {
            qCWarning(appLog) << "settings not written:" << error.debugDescription();
        } catch (const std::exception& error) {
            qCWarning(appLog) << "settings not written:" << error.what();
        }
        if (failure)
            reportSettingsWriteFailure(home, shared, std::move(*failure));
    };
    m_writer.post(std::move(write));
}

QJsonObject JsonFileSettingsStore::encode(const SettingValue& value) {
    struct Encoder {
        QJsonObject operator()(bool v) const { return entry("bool", v); }
        QJsonObject operator()(qint64 v) const { return entry("integer", v); }
        QJsonObject operator()(double v) const { return entry("real", v); }
        QJsonObject operator()(const QString& v) const { return entry("string", v); }
        QJsonObject operator()(const QByteArray& v) const {
            return entry("data", QString::fromLatin1(v.toBase64()));
        }
        QJsonObject operator()(const Date& v) const {
            return entry("date", v.secondsSinceReferenceDate);
        }
        QJsonObject operator()(const QStringList& v) const {
            return entry("stringArray", QJsonArray::fromStringList(v));
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<SettingValue> JsonFileSettingsStore::decode(const QJsonValue& stored) {
    if (!stored.isObject())
        return std::nullopt;
    const QJsonObject object = stored.toObject();
    const QString type = object.value(typeKey).toString();
    const QJsonValue value = object.value(valueKey);
    if (type == u"bool" && value.isBool())
        return value.toBool();
    if (type == u"string" && value.isString())
        return value.toString();
    if (type == u"integer" && value.isDouble()) {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) <= 9007199254740992.0)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (type == u"real" && value.isDouble())
        return value.toDouble();
    if (type == u"date" && value.isDouble())
        return Date{value.toDouble()};
    if (type == u"stringArray" && value.isArray()) {
        if (auto strings = stringsOf(value.toArray()))
            return std::move(*strings);
        return std::nullopt;
    }
    if (type == u"data" && value.isString()) {
        auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return *decoded;
    }
    return std::nullopt;
}

QStringList JsonFileSettingsStore::keys() const {
    return m_entries.keys();
}

} // namespace vistrel
