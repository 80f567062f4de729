#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <qcoro/qcorotask.h>

namespace vistrel {

// The desktop's ways of passing on a file the user shares, in place of a system sharing
// picker: its picture on the clipboard, a new message with the file attached, the file shown
// in the file manager. Main thread.
class FileSharing {
public:
    virtual ~FileSharing() = default;
    // Puts `image` on the clipboard, with `png`, its PNG encoding, for readers that ask for
    // that type.
    virtual void copyImage(const QImage& image, const QByteArray& png) = 0;
    // Opens a new message in the user's mail application with `file` attached; false when
    // nothing could be asked to (no way to a mail application answered).
    virtual QCoro::Task<bool> composeEmail(QString file) = 0;
    // Shows `file` selected in the file manager; returns at once, never fails.
    virtual void showInFileManager(QString file) = 0;
};

} // namespace vistrel
