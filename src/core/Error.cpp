#include "core/Error.h"

namespace vistrel {

const char* Error::what() const noexcept {
    try {
        std::call_once(m_whatOnce, [this] { m_what = description().toUtf8(); });
    } catch (...) {
        return "vistrel::Error";
    }
    return m_what.constData();
}

QString CancellationError::description() const {
    return QStringLiteral("L’opération a été annulée.");
}

} // namespace vistrel
