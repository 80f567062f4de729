#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

struct WebDavListingEntry {
    // The resource's name inside the collection, percent-decoded.
    QString name;
    // Its strong entity tag from the listing; nothing when the listing gave none usable.
    std::optional<QByteArray> entityTag;
};

// The non-collection members directly inside `collection` (an https URL ending in "/") from
// a PROPFIND Depth 1 multistatus. Nothing when the listing cannot be trusted: not
// well-formed, a DTD or entity, a response whose own status is not 200 (a server marks a
// listing it cut short with 507), an href on another host, outside the collection or with
// dot segments, or a name given twice.
std::optional<QList<WebDavListingEntry>> parseWebDavListing(const QByteArray& xml,
                                                            const QUrl& collection);

// The PROPFIND body asking for what the listing needs.
QByteArray webDavPropfindBody();

} // namespace vistrel
