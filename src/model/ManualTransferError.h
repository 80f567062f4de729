#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"
#include "model/EntryRefusal.h"
#include "model/WordedText.h"

#include <QHash>
#include <QString>

#include <optional>

namespace vistrel {

enum class ManualTransferErrorCase {
    // Refused by `validateRelativePath`, found where it may not lie, or asked of a side
    // that cannot do it.
    invalidPath,
    // One of the program's own items, or protected by the profile.
    protectedPath,
    // A symbolic link or special file, or the destination lacks a needed operation.
    unsupportedEntry,
    // The item changed between being examined and being used.
    changed,
    // An item of that name is already there.
    alreadyExists,
    // Several items of one deletion could not be deleted.
    failures,
    // Excluded by the profile.
    excludedPath,
    // A name of the path is longer than a local folder can hold (255 bytes of UTF-8).
    nameTooLong,
};

// Names the item that made a manual operation stop.
class ManualTransferError final : public ErrorFamily<ManualTransferError, ManualTransferErrorCase> {
public:
    static constexpr const char* familyName = "ManualTransferError";
    static std::span<const CaseText> texts();

    // Every case but `failures`; the payload is a relative path (a name for `alreadyExists`).
    ManualTransferError(Case errorCase, QString path, std::exception_ptr cause = nullptr);
    // Relative path to message, each worded in the language the error is shown in.
    explicit ManualTransferError(QHash<QString, WordedText> failures);

    static ManualTransferError invalidPath(QString path) {
        return {Case::invalidPath, std::move(path)};
    }
    static ManualTransferError protectedPath(QString path) {
        return {Case::protectedPath, std::move(path)};
    }
    static ManualTransferError unsupportedEntry(QString path) {
        return {Case::unsupportedEntry, std::move(path)};
    }
    // An entry refused for what it is (a link, a special file) or for its name (not UTF-8, a
    // control character), said as such; `shownPath` is already safe to show (`shownEntryName`).
    static ManualTransferError unsupportedEntry(QString shownPath, EntryRefusal reason) {
        ManualTransferError error(Case::unsupportedEntry, std::move(shownPath));
        error.m_refusal = reason;
        return error;
    }
    // `cause`: what showed the change, when a check failed.
    static ManualTransferError changed(QString path, std::exception_ptr cause = nullptr) {
        return {Case::changed, std::move(path), std::move(cause)};
    }
    static ManualTransferError alreadyExists(QString name) {
        return {Case::alreadyExists, std::move(name)};
    }
    static ManualTransferError excludedPath(QString path) {
        return {Case::excludedPath, std::move(path)};
    }
    static ManualTransferError nameTooLong(QString path) {
        return {Case::nameTooLong, std::move(path)};
    }

    // Empty for `failures`.
    const QString& path() const { return m_path; }
    // Why an `unsupportedEntry` was refused, where the refusal knew it.
    std::optional<EntryRefusal> refusal() const { return m_refusal; }
    const QHash<QString, WordedText>& failures() const { return m_failures; }

    // French, with the server wording for an excluded path.
    QString description() const override;
    // The path, with the refusal of an `unsupportedEntry`; the failures' lines for `failures`.
    std::optional<QString> debugPayload() const;
    // In `language`, worded for a local target folder when `isLocal`.
    QString localizedMessage(AppLanguage language, bool isLocal,
                             const TranslationTables& tables = TranslationTables::bundled()) const;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    QString m_path;
    std::optional<EntryRefusal> m_refusal;
    QHash<QString, WordedText> m_failures;
};

} // namespace vistrel
