#pragma once

#include "model/ProfileConfiguration.h"
#include "platform/ProfileStorageKeyStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace vistrel::testing {

// Points the user's data folder ($XDG_DATA_HOME) at a private folder for the life of the
// object, so the application folder of the tests is never the developer's own.
class ScopedDataHome {
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    QString path() const { return m_folder.path(); }
    QString applicationFolder() const { return m_folder.path() + QStringLiteral("/Vistrel"); }

private:
    QTemporaryDir m_folder;
    std::optional<QByteArray> m_saved;
};

// Sets (or, with no value, removes) one environment variable for the life of the object, then
// puts back what was there.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// Sets the application's version for the life of the object, then puts back the one before.
class ScopedApplicationVersion {
public:
    explicit ScopedApplicationVersion(const QString& version);
    ~ScopedApplicationVersion();
    ScopedApplicationVersion(const ScopedApplicationVersion&) = delete;
    ScopedApplicationVersion& operator=(const ScopedApplicationVersion&) = delete;

private:
    QString m_saved;
};

// The bookmark of the real folder at `path`, made as the application makes it.
QByteArray folderBookmark(const QString& path);

// A configuration of `count` profiles named after `prefix`, the second one the default.
ProfileConfiguration sampleConfiguration(const QString& prefix, int count = 2);

std::optional<QByteArray> fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// The permission bits of the file or folder (the link itself for a symbolic link).
unsigned permissions(const QString& path);
// Names in the folder, hidden ones included.
QStringList entries(const QString& folder);

// A key store shared between processes through one file, which appears whole and only once
// so that the first key stored wins as with the keyring. The first `loadKey` calls `pause`
// first: a save reads the existing library before asking for the key, so a pause that blocks
// holds a save between its read and its rename.
class FileKeyStore final : public ProfileStorageKeyStore {
public:
    explicit FileKeyStore(QString keyFile, std::function<void()> pause = {});

    QCoro::Task<std::optional<QByteArray>> loadKey(bool allowInteraction) override;
    QCoro::Task<QByteArray> storeKey(QByteArray key, bool allowInteraction) override;

private:
    std::optional<QByteArray> readKey() const;
    QByteArray storeOnce(const QByteArray& key) const;

    QString m_keyFile;
    std::function<void()> m_pause;
};

} // namespace vistrel::testing
