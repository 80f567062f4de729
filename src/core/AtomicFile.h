#pragma once

#include "core/Date.h"
#include "core/Error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace vistrel {

// Writing or preparing one of the application's own files failed. The target, if it
// existed, is left as it was. The system's error stays underneath as a SystemError.
class FileWriteError final : public Error {
public:
    FileWriteError(QString path, int errorNumber)
        : Error(std::make_exception_ptr(SystemError(errorNumber)))
        , m_path(std::move(path))
        , m_errorNumber(errorNumber) {}

    QString description() const override;
    const QString& path() const { return m_path; }
    int errorNumber() const { return m_errorNumber; }

private:
    QString m_path;
    int m_errorNumber;
};

// Writes `data` to a temporary file in the target's folder, flushes it to disk, and renames
// it over `path`; readers see the old contents or the new ones, never a part. The file gets
// mode 0600 before its first byte, so nobody else can read it at any moment. The folder must
// exist. `beforeReplacing`, a seam for tests, sees the finished temporary file.
void writeFileAtomically(
    const QString& path, const QByteArray& data,
    const std::function<void(const QString& temporaryPath)>& beforeReplacing = {});

// The same for a file written in parts: `produce` hands each part to the sink it is given, in
// order, so a large file need never be held whole. An exception from `produce` leaves the
// target as it was and reaches the caller.
using FilePartSink = std::function<void(QByteArrayView part)>;
void writeFileAtomicallyInParts(
    const QString& path, const std::function<void(const FilePartSink& write)>& produce,
    const std::function<void(const QString& temporaryPath)>& beforeReplacing = {});

// Moves a file of the application's that could not be decoded out of the way, beside it, as
// "<name>.damaged-<UTC yyyy-MM-dd-HHmmss>.json" (with "-2", "-3", … when that name is taken),
// so the user finds it and nothing reads it as its own again. The moved file is made private
// (0600): it holds whatever the original held. Returns the new path; throws `SystemError`.
QString moveDamagedFileAside(const QString& path, Date now);

// Creates `path` and any missing parents; folders created here get mode 0700. An existing
// folder keeps its mode.
void ensurePrivateDirectory(const QString& path);

} // namespace vistrel
