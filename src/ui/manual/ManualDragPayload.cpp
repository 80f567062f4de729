/*
 * Turns a drag between panes into compact JSON and back, and picks the usable local files out of a
 * drop from the file manager. Reading goes through readItem for the shape of each item, then
 * through readPayload for what the items must share. One bad item or path makes the whole result
 * none, so a caller never gets part of a drop.
 */
#include "ui/manual/ManualDragPayload.h"

#include "app/viewmodels/ManualScreenRules.h"
#include "core/RelativePath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace vistrel::manualDrag {

namespace {

struct Item {
    QString side;
    QStringList paths;
    std::optional<QString> context;
};

// A context that is absent or null becomes none; one of another type, such as a number, refuses
// the item instead of passing for no context.
std::optional<Item> readItem(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue side = object.value(QStringLiteral("side"));
    const QJsonValue paths = object.value(QStringLiteral("paths"));
    if (!side.isString() || !paths.isArray())
        return std::nullopt;
    Item item;
    item.side = side.toString();
    for (const QJsonValue& path : paths.toArray()) {
        if (!path.isString())
            return std::nullopt;
        item.paths.append(path.toString());
    }
    const QJsonValue context = object.value(QStringLiteral("context"));
    if (context.isString())
        item.context = context.toString();
    else if (!context.isUndefined() && !context.isNull())
        return std::nullopt;
    return item;
}

} // namespace

QByteArray encodePayload(ManualPaneSide side, const QStringList& paths,
                         const std::optional<QString>& context) {
    QJsonObject object;
    object.insert(QStringLiteral("side"), rawValue(side));
    object.insert(QStringLiteral("paths"), QJsonArray::fromStringList(paths));
    // The key is left out when there is no context, which readItem turns back into none.
    if (context)
        object.insert(QStringLiteral("context"), *context);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Payload> readPayload(const QByteArray& bytes, const std::optional<QString>& context) {
    if (bytes.size() > payloadLimit)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // A single object becomes a list of one, so both forms pass the same checks.
    QJsonArray items;
    if (document.isObject())
        items.append(document.object());
    else if (document.isArray())
        items = document.array();
    else
        return std::nullopt;
    std::optional<ManualPaneSide> side;
    QStringList paths;
    for (const QJsonValue& value : std::as_const(items)) {
        const std::optional<Item> item = readItem(value);
        if (!item)
            return std::nullopt;
        // The first item sets the side and later ones must match it. The contexts compare as
        // optionals, so an item without one is refused when the caller expects one, and the
        // reverse.
        const std::optional<ManualPaneSide> itemSide = manualPaneSideFromRawValue(item->side);
        if (!itemSide || (side && *side != *itemSide) || item->context != context)
            return std::nullopt;
        side = itemSide;
        paths.append(item->paths);
    }
    // An empty list leaves the side unset, and items may each hold an empty path list.
    if (!side || paths.isEmpty())
        return std::nullopt;
    for (const QString& path : std::as_const(paths)) {
        if (!isValidRelativePath(path, false))
            return std::nullopt;
    }
    // Two items may name the same path, so duplicates go after the lists are joined.
    paths.removeDuplicates();
    return Payload{*side, manualScreen::codePointSorted(std::move(paths))};
}

bool carriesPayload(const QMimeData& data) {
    return data.hasFormat(QString::fromLatin1(payloadType));
}

QList<QUrl> droppedFiles(const QMimeData& data) {
    QList<QUrl> files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString host = url.host();
        if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0)
            continue;
        if (url.path().startsWith(u'/'))
            files.append(QUrl::fromLocalFile(url.path()));
    }
    return files;
}

} // namespace vistrel::manualDrag
