#include "model/ServerAddress.h"

#include "core/Unicode.h"

#include <QChar>

#include <algorithm>

namespace vistrel {

namespace {

bool isRefusedInHost(char32_t scalar) {
    if (unicode::isWhitespaceOrNewline(scalar))
        return true;
    if (QChar::isSurrogate(scalar))
        return true;
    const auto category = QChar::category(scalar);
    if (category == QChar::Other_Control || category == QChar::Other_Format)
        return true;
    return scalar == U'/' || scalar == U'\\' || scalar == U'@' || scalar == U'?' || scalar == U'#';
}

} // namespace

std::vector<char32_t> refusedHostCharacters(QStringView host) {
    std::vector<char32_t> refused;
    for (qsizetype i = 0; i < host.size(); ++i) {
        const QChar unit = host[i];
        char32_t scalar = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < host.size() && host[i + 1].isLowSurrogate())
            scalar = QChar::surrogateToUcs4(unit, host[++i]);
        if (isRefusedInHost(scalar) &&
            std::find(refused.begin(), refused.end(), scalar) == refused.end())
            refused.push_back(scalar);
    }
    return refused;
}

} // namespace vistrel
