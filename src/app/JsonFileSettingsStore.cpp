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
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

const QString typeKey = QStringLiteral("type");
const QString valueKey = QStringLiteral("value");

QJsonObject entry(const char* type, const QJsonValue& value) {
    return QJsonObject{{typeKey, QLatin1String(type)}, {valueKey, value}};
}

// The settings file's bytes, or why they could not be had: `openError` the open's errno,
// `failure` a reason to leave the file as it is (set with any open error).
struct SettingsFileRead {
    QByteArray bytes;
    int openError = 0;
    const char* failure = nullptr;
};

SettingsFileRead readSettingsFile(const QString& path) {
    // Not followed: a link may lead anywhere, and writing would replace the link itself.
    // Not blocking: a FIFO in its place would wait for a writer.
    const FileHandle file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    SettingsFileRead result;
    if (!file.isOpen()) {
        result.openError = errno;
        result.failure = std::strerror(result.openError);
        return result;
    }
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.failure = "is not a regular file";
        return result;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.descriptor(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.failure = std::strerror(errno);
            return result;
        }
        if (count == 0)
            return result;
        result.bytes.append(buffer, count);
    }
}

// What a write puts in the file: the file as it is now, read under the lock, with this
// store's changed entries laid over it. A file that is missing, or no longer a readable JSON
// object, is replaced by everything this store knows, as a single process would write it.
QJsonObject mergedWithFile(const QString& path, const QJsonObject& entries,
                           const QSet<QString>& changedKeys) {
    const SettingsFileRead found = readSettingsFile(path);
    if (found.failure)
        return entries;
    const QJsonDocument document = QJsonDocument::fromJson(found.bytes);
    if (!document.isObject())
        return entries;
    QJsonObject merged = document.object();
    for (const QString& key : changedKeys) {
        const auto changed = entries.constFind(key);
        if (changed == entries.constEnd())
            merged.remove(key);
        else
            merged.insert(key, *changed);
    }
    return merged;
}

// Tells the handler on the store's thread, where it was set and where it is read. Posted as a
// call, not a suspended coroutine, so that a report still queued when the program ends is
// dropped with its event instead of leaving a frame behind.
void reportWriteFailure(const ResumeContext& home,
                        std::shared_ptr<SettingsStore::WriteFailureHandler> handler,
                        FileWriteError failure) {
    home.post([handler = std::move(handler), failure = std::move(failure)] {
        if (*handler)
            (*handler)(failure);
    });
}

} // namespace

JsonFileSettingsStore::JsonFileSettingsStore(QString path, std::function<Date()> now)
    : m_path(std::move(path))
    , m_now(std::move(now))
    , m_damagedFileDate(std::make_shared<std::optional<Date>>())
    , m_latestGeneration(std::make_shared<std::atomic<quint64>>(0))
    , m_writeFailed(std::make_shared<WriteFailureHandler>())
    , m_writer({1, std::chrono::seconds(30), "vistrel-settings"}) {
    read();
}

void JsonFileSettingsStore::read() {
    const SettingsFileRead found = readSettingsFile(m_path);
    if (found.openError == ENOENT || found.openError == ENOTDIR)
        return; // nothing stored yet
    if (found.failure) {
        qCWarning(appLog) << "settings file" << found.failure
                          << "- left as it is; changes last for this run only";
        m_fileState = FileState::untouchable;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(found.bytes);
    if (document.isObject()) {
        m_entries = document.object();
        return;
    }
    qCWarning(appLog) << "settings file is not a JSON object, starting from the defaults;"
                      << "it is moved aside before the first change is saved";
    m_fileState = FileState::damaged;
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
    *m_writeFailed = std::move(handler);
}

void JsonFileSettingsStore::flush() {
    m_writer.waitForDone();
}

void JsonFileSettingsStore::scheduleWrite() {
    if (m_fileState == FileState::untouchable)
        return; // in memory for this run only: the file stays as it was found
    if (m_fileState == FileState::damaged) {
        *m_damagedFileDate = m_now();
        m_fileState = FileState::writable;
    }
    const quint64 generation = ++*m_latestGeneration;
    auto write = [path = m_path, entries = m_entries, changedKeys = m_changedKeys, generation,
                  latest = m_latestGeneration, damagedFileDate = m_damagedFileDate,
                  home = ResumeContext::currentThread(), writeFailed = m_writeFailed] {
        // A newer snapshot is queued behind this one and will be written instead.
        if (latest->load() != generation)
            return;
        const QString folder = QFileInfo(path).absolutePath();
        // The folder named is the settings folder, or the one above it that could not be made.
        std::optional<FileWriteError> failure;
        try {
            ensurePrivateDirectory(folder);
            const ExclusiveFileLock lock(folder);
            // Never written over: if it cannot be moved, nothing is written and the next
            // change tries again.
            if (*damagedFileDate) {
                const QString movedTo = moveDamagedFileAside(path, **damagedFileDate);
                damagedFileDate->reset();
                qCWarning(appLog) << "damaged settings file moved to" << movedTo;
            }
            const QJsonObject merged = mergedWithFile(path, entries, changedKeys);
            writeFileAtomically(path, QJsonDocument(merged).toJson(QJsonDocument::Indented));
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
            reportWriteFailure(home, writeFailed, std::move(*failure));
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
