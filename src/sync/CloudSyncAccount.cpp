/*
 * Normalises a sync account's server address, derives the data collection from it, and converts
 * the account to and from JSON. Typed and stored addresses pass through the same cloudSyncAddress,
 * so a reloaded account has to meet the rules a new one met.
 */
#include "sync/CloudSyncAccount.h"

#include "sync/CloudSyncSealing.h"

#include <QJsonValue>

namespace vistrel {

std::optional<QUrl> cloudSyncAddress(const QString& text) {
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    QString path = url.path();
    // The closing slash matters to resolved() in collection(): from the path "/dav/" the relative
    // "Vistrel/" gives "/dav/Vistrel/", but from "/dav" it would replace the last segment and give
    // "/Vistrel/".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path);
    return url;
}

QUrl CloudSyncAccount::collection() const {
    return address.resolved(QUrl(QStringLiteral("Vistrel/")));
}

QJsonObject CloudSyncAccount::toJson() const {
    // JSON numbers are doubles, which hold every quint32 exactly.
    return {
        {QStringLiteral("url"), address.toString(QUrl::FullyEncoded)},
        {QStringLiteral("user"), user},
        {QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
        {QStringLiteral("iterations"), double(iterations)},
    };
}

std::optional<CloudSyncAccount> CloudSyncAccount::fromJson(const QJsonObject& json) {
    const QJsonValue url = json.value(QStringLiteral("url"));
    const QJsonValue user = json.value(QStringLiteral("user"));
    const QJsonValue salt = json.value(QStringLiteral("salt"));
    const QJsonValue iterations = json.value(QStringLiteral("iterations"));
    if (!url.isString() || !user.isString() || !salt.isString() || !iterations.isDouble())
        return std::nullopt;
    const auto address = cloudSyncAddress(url.toString());
    // With this option a stray character fails the decoding; by default Qt would skip it and yield
    // a different salt.
    const auto saltBytes = QByteArray::fromBase64Encoding(salt.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    // The zone's marker is written from these: one outside what a marker may hold could be
    // written but never read back.
    if (!address || !saltBytes ||
        !isCloudKeyDerivation(saltBytes.decoded.size(), iterations.toDouble()))
        return std::nullopt;
    return CloudSyncAccount{*address, user.toString(), *saltBytes, quint32(iterations.toDouble())};
}

} // namespace vistrel
