#include "transport/ftp/FTPURL.h"

#include "core/Unicode.h"
#include "model/ServerAddress.h"
#include "transport/ftp/FTPConnectionError.h"

#include <QStringEncoder>

namespace vistrel {
namespace {

FTPConnectionError hostError() {
    return FTPConnectionError::invalidPath(ftpURLHostError.toString());
}

// Escapes every UTF-8 byte outside the unreserved characters (letters, digits, "-", ".", "_",
// "~"), so "%", "#", "?" and ";" of a name reach the server as written. Nothing when the part
// has no UTF-8 form (a lone surrogate).
std::optional<QString> percentEncoded(QStringView part) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(part);
    if (encoder.hasError())
        return std::nullopt;
    return QString::fromLatin1(bytes.toPercentEncoding());
}

} // namespace

QString ftpURL(const SyncProfile& profile, const QString& absolutePath, bool isDirectory) {
    const RemoteProtocol protocol = profile.connectionProtocol;
    if (protocol != RemoteProtocol::ftp && protocol != RemoteProtocol::ftpsImplicit &&
        protocol != RemoteProtocol::ftpPlain)
        throw FTPConnectionError::invalidProtocol();

    if (!absolutePath.startsWith(u'/') || unicode::containsControlCharacters(absolutePath))
        throw FTPConnectionError::invalidPath(absolutePath);

    const QString host = unicode::trimmedWhitespaceAndNewlines(profile.host);
    if (host.isEmpty())
        throw hostError();
    if (profile.port < 1 || profile.port > 65535)
        throw hostError();
    if (!refusedHostCharacters(host).empty())
        throw hostError();
    const QStringView path(absolutePath);
    for (const QStringView part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"." || part == u"..")
            throw hostError();
    }

    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && path[begin] == u'/')
        ++begin;
    while (end > begin && path[end - 1] == u'/')
        --end;
    QStringList encodedParts;
    for (const QStringView part : path.sliced(begin, end - begin).split(u'/')) {
        std::optional<QString> encoded = percentEncoded(part);
        if (!encoded)
            throw FTPConnectionError::invalidPath(absolutePath);
        encodedParts.append(std::move(*encoded));
    }
    const QString joined = encodedParts.join(u'/');

    QString url = protocol == RemoteProtocol::ftpsImplicit ? QStringLiteral("ftps://")
                                                           : QStringLiteral("ftp://");
    if (host.contains(u':') && !host.startsWith(u'['))
        url += u'[' + host + u']';
    else
        url += host;
    url += u':' + QString::number(profile.port) + u"/%2F" + joined;
    if (isDirectory && !joined.isEmpty())
        url += u'/';
    return url;
}

void validateFTPCredentials(const QString& username, const QString& password) {
    if (unicode::containsControlCharacters(username) ||
        unicode::containsControlCharacters(password))
        throw FTPConnectionError::invalidPath(QStringLiteral("identifiant"));
}

} // namespace vistrel
