#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The file operations of the profile library. Every name is opened relative to one folder
// descriptor, never through a symbolic link, so that a folder swapped or a link planted
// while an operation runs cannot redirect it.
namespace vistrel::libraryfiles {

inline const QString libraryFileName = QStringLiteral("profiles.vistrel");
// The plaintext files of earlier versions, in the order they are looked for: a whole
// configuration, then a single profile.
inline const QStringList legacyFileNames{QStringLiteral("profiles.json"),
                                         QStringLiteral("profile.json")};

class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

// The folder at `path`, opened read-only as a folder. A symbolic link or a non-folder in its
// place throws ProfileStorageError::unsafeLocation; another failure a SystemError.
Descriptor openFolder(const QString& path);

// The bytes of the regular file `name` in the folder, or nothing when it does not exist.
// A link or special file (a FIFO is opened without blocking) throws unsafeLocation; a file
// over the library's size limit throws tooLarge; a read failure a SystemError.
std::optional<QByteArray> readFile(int folder, const QString& name);

// Replaces (or creates) `name` with `bytes` only while it still holds `expected` (nothing:
// it must still be absent). The bytes go to a private temporary file (mode 0600 from its
// creation) that is synced and read back, and `verify` is run on what was read back, before
// and after the rename. Comparison and rename happen under an exclusive lock on the folder,
// so two copies of the application cannot both pass the comparison; a first creation never
// replaces a file created meanwhile. A changed target, a short write or a read-back that
// differs throws ProfileStorageError::changedDuringWrite; the temporary file never stays.
void writeAtomically(int folder, const QByteArray& bytes, const QString& name,
                     const std::optional<QByteArray>& expected,
                     const std::function<void(const QByteArray&)>& verify);

// Removes `name` from the folder; an absent file is accepted. Throws SystemError.
void removeFile(int folder, const QString& name);

} // namespace vistrel::libraryfiles
