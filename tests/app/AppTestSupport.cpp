/*
 * Gives the application tests their isolated environment, their sample data and a key store that
 * several processes can share. The scoped objects save a piece of process-wide state when built
 * and put it back when destroyed, so they must be nested, not interleaved. The file helpers report
 * failure in different ways: reading returns no value, writing throws. `FileKeyStore` builds on
 * both to keep one key in one file.
 */
#include "AppTestSupport.h"

#include "app/CompositionRoot.h"
#include "core/Date.h"
#include "rules/RuleTemplate.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QUuid>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vistrel::testing {

ScopedDataHome::ScopedDataHome() {
    // Unset and set-but-empty are different states. The saved value stays absent for the first,
    // which tells the destructor to remove the variable instead of leaving it empty.
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        m_saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path()));
}

// The body runs before `m_folder` is destroyed, so the variable no longer names the folder when it
// is deleted.
ScopedDataHome::~ScopedDataHome() {
    if (m_saved)
        qputenv("XDG_DATA_HOME", *m_saved);
    else
        qunsetenv("XDG_DATA_HOME");
}

// Only the pointer to the name is kept, so the text must outlive the object; a string literal
// does.
ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name,
                                                     const std::optional<QByteArray>& value)
    : m_name(name) {
    if (qEnvironmentVariableIsSet(name))
        m_saved = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (m_saved)
        qputenv(m_name, *m_saved);
    else
        qunsetenv(m_name);
}

ScopedApplicationVersion::ScopedApplicationVersion(const QString& version)
    : m_saved(QCoreApplication::applicationVersion()) {
    QCoreApplication::setApplicationVersion(version);
}

ScopedApplicationVersion::~ScopedApplicationVersion() {
    QCoreApplication::setApplicationVersion(m_saved);
}

QByteArray folderBookmark(const QString& path) {
    return systemFolderBookmarks()->make(path);
}

ProfileConfiguration sampleConfiguration(const QString& prefix, int count) {
    std::vector<SyncProfile> profiles;
    for (int i = 0; i < count; ++i) {
        // Numbers start at 1: the prefix "Site" with a count of 2 gives "Site 1" and "Site 2". The
        // identifiers are new on every call, so two samples never compare equal by identifier.
        SyncProfile profile(QUuid::createUuid(), prefix + QStringLiteral(" %1").arg(i + 1));
        profile.host = QStringLiteral("example.org");
        profile.username = QStringLiteral("déploiement");
        // The length is explicit because the first byte is zero: taken as a C string, the bookmark
        // would be empty.
        profile.sourceBookmark = QByteArray("\x00\x01\xff", 3);
        profiles.push_back(std::move(profile));
    }
    std::optional<QUuid> defaultID;
    // The identifier is copied out here because the profiles are moved away just below. With fewer
    // than two profiles there is no default.
    if (count > 1)
        defaultID = profiles[1].id;
    auto configuration =
        ProfileConfiguration::make(std::move(profiles), std::nullopt, defaultID, true);
    configuration.ruleTemplates = std::vector<RuleTemplate>{RuleTemplate::make(
        QUuid::createUuid(), prefix + QStringLiteral(" modèle"),
        {ProtectionRule{QStringLiteral("r"), QStringLiteral("Env"), ProtectionCategory::security,
                        ProtectionRuleKind::fileName, QStringLiteral(".env"), true, std::nullopt}},
        {}, Date{790000000.0})};
    return configuration;
}

std::optional<QByteArray> fileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives no value, while an empty file gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file");
}

unsigned permissions(const QString& path) {
    struct stat info {};
    // The failure value lies above 07777, the largest result the mask below allows, so it cannot
    // be mistaken for real permissions.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0xffff;
    return info.st_mode & 07777;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FileKeyStore::FileKeyStore(QString keyFile, std::function<void()> pause)
    : m_keyFile(std::move(keyFile))
    , m_pause(std::move(pause)) {}

std::optional<QByteArray> FileKeyStore::readKey() const {
    return fileBytes(m_keyFile);
}

QCoro::Task<std::optional<QByteArray>> FileKeyStore::loadKey(bool) {
    // The callback is taken out before it is called, so it runs once at most. The key is read
    // afterwards and therefore includes one stored by another process during the pause.
    if (auto pause = std::exchange(m_pause, nullptr))
        pause();
    co_return readKey();
}

QCoro::Task<QByteArray> FileKeyStore::storeKey(QByteArray key, bool) {
    co_return storeOnce(key);
}

QByteArray FileKeyStore::storeOnce(const QByteArray& key) const {
    // Written whole under a private name, then linked to the shared name, which fails if it
    // exists: a process that loses finds the winner's key complete.
    const QString written = m_keyFile + QStringLiteral(".") + QUuid::createUuid().toString();
    writeBytes(written, key);
    // Set before the link is made, so the shared name never appears with wider permissions.
    QFile::setPermissions(written, QFile::ReadOwner | QFile::WriteOwner);
    const int linked =
        ::link(QFile::encodeName(written).constData(), QFile::encodeName(m_keyFile).constData());
    // Copied at once, because the `unlink` that follows may change `errno`.
    const int linkError = errno;
    ::unlink(QFile::encodeName(written).constData());
    if (linked == 0)
        return key;
    if (linkError != EEXIST)
        throw std::runtime_error("cannot store the key");
    // The key already stored is returned in place of the caller's, so callers must go on with the
    // returned key, not the one they passed in.
    if (const auto stored = readKey())
        return *stored;
    throw std::runtime_error("the stored key vanished");
}

} // namespace vistrel::testing
