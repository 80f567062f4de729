#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

// The maker's site given to the build cannot be used. Raised at start-up, so that a build
// pointing at a wrong address stops at once instead of failing each request later.
class MakerSiteError final : public Error {
public:
    enum class Case {
        // Not an https origin (scheme, host and optional port only).
        invalidOrigin,
        // The file of extra CA certificates is not an absolute path to a readable file.
        unreadableCertificates,
    };

    // `value`: the origin or the file name as given.
    MakerSiteError(Case errorCase, QString value, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase)
        , m_value(std::move(value)) {}

    Case errorCase() const { return m_case; }
    const QString& value() const { return m_value; }
    QString description() const override;
    QString debugDescription() const override;

private:
    Case m_case;
    QString m_value;
};

} // namespace vistrel
