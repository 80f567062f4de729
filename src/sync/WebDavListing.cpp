/*
 * Reduces a PROPFIND multistatus body to the names and strong entity tags of the plain resources
 * directly inside a collection. parseWebDavListing walks the root's children and hands a response
 * element to readResponse, which hands its propstat elements to readPropstat; all three move the
 * same reader, so a helper must leave it at the end of its own element. Each href is then resolved
 * against the collection's URL and checked. One bad response discards the whole listing, because
 * the sync reports a name missing from it as deleted.
 */
#include "sync/WebDavListing.h"

#include "sync/WebDavClient.h"

#include <QSet>
#include <QXmlStreamReader>

namespace vistrel {

namespace {

const QString davNamespace = QStringLiteral("DAV:");

// `status` is the one directly under the response, not a propstat's; `hrefCount` lets readResponse
// refuse none as well as several.
struct Response {
    QString href;
    int hrefCount = 0;
    std::optional<int> status;
    std::optional<QByteArray> entityTag;
    bool isCollection = false;
};

// "HTTP/1.1 200 OK" → 200.
std::optional<int> statusCode(const QString& line) {
    const QStringList parts = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2 || !parts.at(0).startsWith(QStringLiteral("HTTP/")))
        return std::nullopt;
    bool ok = false;
    const int code = parts.at(1).toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

// Compares the namespace URI and not the prefix, so d:href and D:href match alike when both
// prefixes are bound to DAV:.
bool isDav(const QXmlStreamReader& xml, QStringView name) {
    return xml.namespaceUri() == davNamespace && xml.name() == name;
}

// One <propstat>: only a 200 one says anything about the resource.
bool readPropstat(QXmlStreamReader& xml, Response& response) {
    // Kept aside until the element ends, since the status usually follows the properties it
    // applies to.
    std::optional<int> status;
    std::optional<QByteArray> tag;
    bool collection = false;
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"status")) {
            status = statusCode(xml.readElementText());
        } else if (isDav(xml, u"prop")) {
            while (xml.readNextStartElement()) {
                if (isDav(xml, u"getetag")) {
                    // A weak tag such as W/"a1" does not start with a quote, so strongEntityTag
                    // turns it down and the version stays unknown.
                    tag = strongEntityTag(xml.readElementText().trimmed().toUtf8());
                } else if (isDav(xml, u"resourcetype")) {
                    while (xml.readNextStartElement()) {
                        if (isDav(xml, u"collection"))
                            collection = true;
                        xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status == 200) {
        if (tag)
            response.entityTag = tag;
        response.isCollection = response.isCollection || collection;
    }
    // readNextStartElement returns false at the end of the element and on an error alike; only
    // hasError tells them apart.
    return !xml.hasError();
}

std::optional<Response> readResponse(QXmlStreamReader& xml) {
    Response response;
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"href")) {
            response.href = xml.readElementText().trimmed();
            ++response.hrefCount;
        } else if (isDav(xml, u"status")) {
            response.status = statusCode(xml.readElementText());
            if (!response.status)
                return std::nullopt;
        } else if (isDav(xml, u"propstat")) {
            if (!readPropstat(xml, response))
                return std::nullopt;
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError() || response.hrefCount != 1)
        return std::nullopt;
    return response;
}

bool hasDotSegment(const QString& path) {
    for (const QString& segment : path.split(u'/'))
        if (segment == QStringLiteral(".") || segment == QStringLiteral(".."))
            return true;
    return false;
}

} // namespace

QByteArray webDavPropfindBody() {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<d:propfind xmlns:d=\"DAV:\"><d:prop>"
                             "<d:resourcetype/><d:getetag/>"
                             "</d:prop></d:propfind>");
}

std::optional<QList<WebDavListingEntry>> parseWebDavListing(const QByteArray& body,
                                                            const QUrl& collection) {
    QXmlStreamReader xml(body);
    const QString collectionPath = collection.path(QUrl::FullyDecoded);
    QList<WebDavListingEntry> entries;
    QSet<QString> names;
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // No document of ours declares anything; a DTD only brings entity expansion.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return std::nullopt;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!sawRoot) {
            if (!isDav(xml, u"multistatus"))
                return std::nullopt;
            sawRoot = true;
            continue;
        }
        if (!isDav(xml, u"response")) {
            xml.skipCurrentElement();
            continue;
        }
        const auto response = readResponse(xml);
        if (!response || (response->status && *response->status != 200))
            return std::nullopt;
        // Checked before resolving, which folds dot segments away: /dav/v/../x would come out as
        // /dav/x with no trace of them.
        const QString rawPath = QUrl(response->href).path(QUrl::FullyEncoded);
        if (hasDotSegment(rawPath))
            return std::nullopt;
        const QUrl resolved = collection.resolved(QUrl(response->href));
        // port(443) fills in the default, so an href with :443 and a collection without a port
        // still match.
        if (!resolved.isValid() || resolved.scheme() != collection.scheme() ||
            resolved.host() != collection.host() || resolved.port(443) != collection.port(443))
            return std::nullopt;
        const QString path = resolved.path(QUrl::FullyDecoded);
        // A Depth 1 answer includes the collection itself, with or without its last slash: /dav/v
        // and /dav/v/ both stand for /dav/v/.
        if (path == collectionPath || path + u'/' == collectionPath)
            continue;
        if (!path.startsWith(collectionPath))
            return std::nullopt;
        QString name = path.mid(collectionPath.size());
        // For the collection /dav/v/, an href /dav/v/sub/ leaves sub/, a nested collection. Its
        // name is recorded as sub, so a plain sub beside it is refused as a duplicate.
        if (name.endsWith(u'/')) {
            name.chop(1);
            if (!name.contains(u'/') && names.contains(name))
                return std::nullopt;
            names.insert(name);
            continue; // a collection inside is none of ours
        }
        if (name.isEmpty() || name.contains(u'/'))
            continue; // only direct children count
        if (names.contains(name))
            return std::nullopt;
        names.insert(name);
        if (response->isCollection)
            continue;
        entries.append({name, response->entityTag});
    }
    // The loop also ends on an error, so a body cut off halfway is refused here instead of giving
    // a short list.
    if (xml.hasError() || !sawRoot)
        return std::nullopt;
    return entries;
}

} // namespace vistrel
