#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <QString>

namespace vistrel {

enum class ManifestStoreErrorCase {
    // The file could not be opened or read (permissions, disk error, not a file); it was
    // left as it was. The payload is the manifest's path.
    unreadable,
    // The content could not be decoded; the file was moved aside under the payload's path
    // and the next analysis starts from an empty manifest.
    damaged,
    // The content could not be decoded and the file could not be moved aside either; it
    // stays in place under the payload's path, untouched.
    damagedNotMoved,
};

// A manifest that exists but could not be read. The analysis stops on it instead of starting
// from an empty manifest, which the next save would write over the record of every managed
// file: the destination's files would then count as never deployed.
class ManifestStoreError final : public ErrorFamily<ManifestStoreError, ManifestStoreErrorCase> {
public:
    static constexpr const char* familyName = "ManifestStoreError";
    static std::span<const CaseText> texts();

    ManifestStoreError(Case errorCase, QString path, std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    QString message(AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    QString description() const override { return message(AppLanguage::french); }
    std::optional<QString> debugPayload() const { return m_path; }
    std::optional<QString> userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return message(language, tables);
    }
    CredentialEvidence credentialEvidence(bool outermost) const override {
        return outermost ? CredentialEvidence::notRefused : CredentialEvidence::passedOver;
    }

private:
    QString m_path;
};

inline QString rawValue(ManifestStoreError::Case errorCase) {
    return ManifestStoreError::caseName(errorCase);
}

} // namespace vistrel
