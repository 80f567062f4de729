#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <QString>

namespace vistrel {

enum class LocalScanErrorCase {
    // A folder could not be listed; the payload is its relative path (the root's name
    // for the root).
    cannotEnumerate,
    // A cloud file whose contents are not on this machine. Linux has no such
    // placeholders, so the scanner never raises it; the case and its text stay so that
    // stored messages and a future provider read the same.
    iCloudFileUnavailable,
    // Two names of one folder differ only in Unicode form; the scan would otherwise keep
    // one of the two files and silently never deploy the other.
    twinNames,
    // A name whose bytes are not UTF-8 cannot be carried to any destination as it is.
    unreadableName,
    // A file could not be opened or read for its digest; the payload is its relative
    // path, the system's error is the cause.
    cannotReadFile,
    // A name of the target folder whose bytes are not UTF-8, which the target may hold
    // without any deployment having put it there; the payload is its relative path.
    unreadableTargetName,
};

// Why the scan of the local source folder stopped, or of the local target folder for a name
// that cannot be carried.
class LocalScanError final : public ErrorFamily<LocalScanError, LocalScanErrorCase> {
public:
    static constexpr const char* familyName = "LocalScanError";
    static std::span<const CaseText> texts();

    LocalScanError(Case errorCase, QString path, QString name = {},
                   std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_path(std::move(path))
        , m_name(std::move(name)) {}

    // The item's relative path; for `twinNames` the folder.
    const QString& path() const { return m_path; }
    // For `twinNames`, the later of the two spellings.
    const QString& name() const { return m_name; }

    QString message(AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    QString description() const override { return message(AppLanguage::french); }
    std::optional<QString> debugPayload() const {
        return m_name.isEmpty() ? m_path : m_path + QStringLiteral(", ") + m_name;
    }
    std::optional<QString> userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return message(language, tables);
    }
    CredentialEvidence credentialEvidence(bool outermost) const override {
        return outermost ? CredentialEvidence::notRefused : CredentialEvidence::passedOver;
    }

    friend bool operator==(const LocalScanError& a, const LocalScanError& b) {
        return a.errorCase() == b.errorCase() && a.m_path == b.m_path && a.m_name == b.m_name;
    }

private:
    QString m_path;
    QString m_name;
};

} // namespace vistrel
