#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vistrel {

// Reads a rule-template file the user chose: links followed, then anything but a regular
// file (a FIFO, a folder, a device, a socket) refused before a byte is read, the open itself
// never waiting on a FIFO. At most one byte over the file limit is read, so an oversized
// file tells itself apart from a full one. Blocking: run it on a worker. Throws
// RuleTemplateError::unreadable.
QByteArray readRuleTemplateFile(const QString& path);
// How the model reads one; tests wrap the real read to hold it on its worker.
using RuleFileReader = std::function<QByteArray(const QString& path)>;

// Writes an exported rule-template file: a temporary file in the chosen folder, flushed to
// disk and renamed over the target, so a link there is replaced, never written through, and
// a failure leaves whatever was there. Blocking. Throws FileWriteError.
void writeRuleTemplateFile(const QString& path, const QByteArray& bytes);

} // namespace vistrel
