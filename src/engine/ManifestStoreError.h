#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <QString>

namespace vistrel {

// A manifest that exists but could not be read. The analysis stops on it instead of starting
// from an empty manifest, which the next save would write over the record of every managed
// file: the destination's files would then count as never deployed.
class ManifestStoreError final : public Error {
public:
    enum class Case {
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

    ManifestStoreError(Case errorCase, QString path, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase)
        , m_path(std::move(path)) {}

    Case errorCase() const { return m_case; }
    const QString& path() const { return m_path; }

    QString message(AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return message(language, tables);
    }
    CredentialEvidence credentialEvidence(bool outermost) const override {
        return outermost ? CredentialEvidence::notRefused : CredentialEvidence::passedOver;
    }

private:
    Case m_case;
    QString m_path;
};

QString rawValue(ManifestStoreError::Case errorCase);

} // namespace vistrel
