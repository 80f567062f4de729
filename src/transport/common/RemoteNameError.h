#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"
#include "model/EntryRefusal.h"

#include <QString>

namespace vistrel {

enum class RemoteNameErrorCase { twin, refused };

// A destination folder's listing names an item that cannot be acted on safely, so the
// listing stops, names it and nothing is done. `twin`: the same name twice, in two Unicode
// forms (precomposed and decomposed accents), which the analysis cannot tell apart; the user
// removes the unneeded one. `refused`: one entry whose name or size the program refuses.
class RemoteNameError final : public ErrorFamily<RemoteNameError, RemoteNameErrorCase> {
public:
    static constexpr const char* familyName = "RemoteNameError";

    // `folder`: where the two spellings were found; `name`: the later one in listing order.
    static RemoteNameError twin(QString folder, QString name) {
        return RemoteNameError(Case::twin, std::move(folder), std::move(name));
    }
    // `name` as `shownEntryName` gives it.
    static RemoteNameError refused(QString folder, QString name, EntryRefusal reason) {
        return RemoteNameError(Case::refused, std::move(folder), std::move(name), reason);
    }

    const QString& folder() const { return m_folder; }
    const QString& name() const { return m_name; }
    // The reason of `refused`.
    EntryRefusal refusal() const { return m_refusal; }
    // The same error about another folder, which a reader that knows only the listing's bytes
    // leaves empty for its caller to fill in.
    RemoteNameError inFolder(QString folder) const {
        return RemoteNameError(errorCase(), std::move(folder), m_name, m_refusal);
    }

    // The server wording, in French.
    QString description() const override;
    // The folder and the name, and the reason of `refused`.
    std::optional<QString> debugPayload() const;
    QString message(AppLanguage language, bool isLocalTarget,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return message(language, isLocal, tables);
    }

    friend bool operator==(const RemoteNameError& a, const RemoteNameError& b) {
        return a.errorCase() == b.errorCase() && a.m_folder == b.m_folder && a.m_name == b.m_name &&
               a.m_refusal == b.m_refusal;
    }

private:
    RemoteNameError(Case errorCase, QString folder, QString name,
                    EntryRefusal refusal = EntryRefusal::duplicate)
        : ErrorFamily(errorCase)
        , m_folder(std::move(folder))
        , m_name(std::move(name))
        , m_refusal(refusal) {}

    QString m_folder;
    QString m_name;
    EntryRefusal m_refusal;
};

} // namespace vistrel
