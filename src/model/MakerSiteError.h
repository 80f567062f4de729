#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

enum class MakerSiteErrorCase {
    // Not an https origin (scheme, host and optional port only).
    invalidOrigin,
    // The file of extra CA certificates is not an absolute path to a readable file.
    unreadableCertificates,
};

// The maker's site given to the build cannot be used. Raised at start-up, so that a build
// pointing at a wrong address stops at once instead of failing each request later.
class MakerSiteError final : public ErrorFamily<MakerSiteError, MakerSiteErrorCase> {
public:
    static constexpr const char* familyName = "MakerSiteError";
    static std::span<const CaseText> texts();

    // `value`: the origin or the file name as given.
    MakerSiteError(Case errorCase, QString value, std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_value(std::move(value)) {}

    const QString& value() const { return m_value; }
    QString description() const override;
    std::optional<QString> debugPayload() const { return m_value; }

private:
    QString m_value;
};

} // namespace vistrel
