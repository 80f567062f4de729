#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <QString>

namespace vistrel {

// One destination folder holds the same name twice, in two Unicode forms (precomposed and
// decomposed accents). The two cannot be told apart by the analysis, so the listing stops
// and the user removes the unneeded one.
class RemoteNameError final : public Error {
public:
    enum class Case { twin };

    // `folder`: where the two spellings were found; `name`: the later one in listing order.
    static RemoteNameError twin(QString folder, QString name) {
        return RemoteNameError(Case::twin, std::move(folder), std::move(name));
    }

    Case errorCase() const { return m_case; }
    const QString& folder() const { return m_folder; }
    const QString& name() const { return m_name; }

    // The server wording, in French.
    QString description() const override;
    QString message(AppLanguage language, bool isLocalTarget,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return message(language, isLocal, tables);
    }

    friend bool operator==(const RemoteNameError& a, const RemoteNameError& b) {
        return a.m_case == b.m_case && a.m_folder == b.m_folder && a.m_name == b.m_name;
    }

private:
    RemoteNameError(Case errorCase, QString folder, QString name)
        : m_case(errorCase)
        , m_folder(std::move(folder))
        , m_name(std::move(name)) {}

    Case m_case;
    QString m_folder;
    QString m_name;
};

} // namespace vistrel
