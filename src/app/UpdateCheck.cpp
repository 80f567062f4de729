#include "app/UpdateCheck.h"

#include "app/UpdateCheckError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace vistrel {

std::optional<std::vector<int>> versionComponents(const QString& text) {
    const QStringList pieces = text.split(u'.', Qt::KeepEmptyParts);
    if (pieces.isEmpty() || pieces.size() > 4)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& piece : pieces) {
        if (piece.isEmpty() || piece.size() > 6)
            return std::nullopt;
        int number = 0;
        for (QChar c : piece) {
            // Only ASCII digits: QChar::isDigit would also take other scripts' digits.
            if (c < u'0' || c > u'9')
                return std::nullopt;
            number = number * 10 + (c.unicode() - u'0');
        }
        numbers.push_back(number);
    }
    return numbers;
}

bool isNewerVersion(const QString& candidate, const QString& reference) {
    const auto a = versionComponents(candidate);
    const auto b = versionComponents(reference);
    if (!a || !b)
        return false;
    const std::size_t length = std::max(a->size(), b->size());
    for (std::size_t i = 0; i < length; ++i) {
        const int x = i < a->size() ? (*a)[i] : 0;
        const int y = i < b->size() ? (*b)[i] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

bool isCheckDue(const std::optional<Date>& lastCheck, const std::optional<Date>& lastAttempt,
                Date now) {
    constexpr double attemptPause = 3600;
    constexpr double checkInterval = 86400;
    if (lastAttempt && *lastAttempt <= now && now.secondsSince(*lastAttempt) < attemptPause)
        return false;
    return !lastCheck || now < *lastCheck || now.secondsSince(*lastCheck) >= checkInterval;
}

QUrl updateCheckEndpoint(const MakerSite& site) {
    return site.address(QStringLiteral("/version.php"));
}

QUrl downloadPage(const MakerSite& site) {
    return site.address(QStringLiteral("/"), QStringLiteral("telechargement"));
}

namespace {

[[noreturn]] void refuse() {
    throw UpdateCheckError();
}

// An absent member and a null one both read as none; any type but a string refuses the
// whole document.
std::optional<QString> optionalString(const QJsonObject& document, const QString& key) {
    const QJsonValue value = document.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        refuse();
    return value.toString();
}

} // namespace

std::optional<QString> validatedVersion(const UpdateAnswer& answer, const QUrl& endpoint) {
    if (!answer.status)
        refuse();
    if (!answer.url.isValid() || answer.url.scheme() != u"https")
        refuse();
    // Kept although redirections are refused: an answer on behalf of another host is never
    // believed, whatever the client did to get it.
    if (answer.url.host() != endpoint.host())
        refuse();
    const int status = *answer.status;
    if (status != 200 && status != 404)
        refuse();
    if (answer.body.size() > maximumVersionDocumentSize)
        refuse();
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        refuse();
    const QJsonObject object = document.object();
    const std::optional<QString> version = optionalString(object, QStringLiteral("version"));
    // Read for its type only: the minimum is another system's, which a Linux build does not
    // run on, so it never withholds a version here.
    optionalString(object, QStringLiteral("minimumMacOS"));
    if (status == 404) {
        // A missing document that still names a version is a server out of order, not
        // "nothing published".
        if (version)
            refuse();
        return std::nullopt;
    }
    if (!version)
        return std::nullopt;
    if (!versionComponents(*version))
        refuse();
    return version;
}

} // namespace vistrel
