#include "app/UpdateCheck.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

namespace {

std::optional<std::vector<int>> versionPieces(const QString& text) {
    const QStringList pieces = text.split(u'.', Qt::KeepEmptyParts);
    if (pieces.isEmpty() || pieces.size() > 4)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& piece : pieces) {
        if (piece.isEmpty() || piece.size() > 6)
            return std::nullopt;
        int number = 0;
        for (QChar c : piece) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            number = number * 10 + (c.unicode() - u'0');
        }
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

bool isNewerVersion(const QString& candidate, const QString& reference) {
    const auto a = versionPieces(candidate);
    const auto b = versionPieces(reference);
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

QString appVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.2.0") : version;
}

QUrl updateCheckEndpoint(const MakerSite& site) {
    return site.address(QStringLiteral("/version.php"));
}

QUrl downloadPage(const MakerSite& site) {
    return site.address(QStringLiteral("/"), QStringLiteral("telechargement"));
}

} // namespace vistrel
