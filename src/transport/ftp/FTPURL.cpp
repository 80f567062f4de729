/*
 * Builds the URL text handed to libcurl from a profile and a server path, and screens login fields
 * for control characters. ftpURL() checks the protocol, then the path, then the server address,
 * and assembles text only after all three pass. Path components are encoded one by one and joined
 * again, so separators stay plain "/" while reserved characters inside a name are escaped. No
 * state is kept between calls.
 */
#include "transport/ftp/FTPURL.h"

#include "core/Unicode.h"
#include "model/ServerAddress.h"
#include "transport/ftp/FTPConnectionError.h"

#include <QStringEncoder>

namespace vistrel {
namespace {

// Escapes every UTF-8 byte outside the unreserved characters (letters, digits, "-", ".", "_",
// "~"), so "%", "#", "?" and ";" of a name reach the server as written. Nothing when the part
// has no UTF-8 form (a lone surrogate).
std::optional<QString> percentEncoded(QStringView part) {
    // Stateless makes a high surrogate at the end of the part an error at once; otherwise the
    // encoder would hold it back for a next call and hasError() would miss it.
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

    // The path first: it is the part the program makes, the rest is what the user typed.
    if (std::optional<ConnectionFieldProblem> problem = remotePathProblem(absolutePath))
        throw FTPConnectionError::invalidField(std::move(*problem));
    if (std::optional<ConnectionFieldProblem> problem = serverAddressProblem(profile))
        throw FTPConnectionError::invalidField(std::move(*problem));
    const QString host = unicode::trimmedWhitespaceAndNewlines(profile.host);
    const QStringView path(absolutePath);

    // Outer slashes go, inner ones stay: "//a/b/" becomes "a/b". For "/" the first loop reaches
    // the end and `joined` comes out empty.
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
    // A bare IPv6 address needs brackets, or its colons would run into the port: "::1" becomes
    // "[::1]".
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
        throw FTPConnectionError::invalidField(credentialsProblem());
}

} // namespace vistrel
