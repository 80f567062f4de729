#pragma once

#include "model/ManualTransferRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QMimeData;

namespace vistrel {

// What a pane's rows carry when they are dragged: one payload for all of them, UTF-8 JSON
// {"side", "paths", "context"?} under the type below, and for local rows their files as a
// text/uri-list besides, which the file manager reads.
namespace manualDrag {

inline constexpr char payloadType[] = "application/x-be.dunmere.Vistrel.manual-paths";
// A payload that could never come from a pane (ten thousand rows of long names stay far
// below) is refused before it is parsed.
inline constexpr qsizetype payloadLimit = 4 * 1024 * 1024;

QByteArray encodePayload(ManualPaneSide side, const QStringList& paths,
                         const std::optional<QString>& context);

struct Payload {
    ManualPaneSide side = ManualPaneSide::local;
    // Without duplicates, ascending by code point.
    QStringList paths;

    friend bool operator==(const Payload&, const Payload&) = default;
};

// The payload, or none when any of it cannot be taken: not JSON, too long, a side that is
// neither pane, items of both sides (a list of items is read as one), another context than
// `context`, no path, or a path that leaves the folder ("..", a leading "/", a backslash). A
// drop is taken whole or not at all.
std::optional<Payload> readPayload(const QByteArray& bytes, const std::optional<QString>& context);

bool carriesPayload(const QMimeData& data);
// The local files a drop from the file manager names: file URLs of this computer whose path
// is absolute, in the order given. Web addresses and other hosts' files are left out.
QList<QUrl> droppedFiles(const QMimeData& data);

} // namespace manualDrag

} // namespace vistrel
