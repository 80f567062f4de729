#pragma once

#include "core/AppLanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace vistrel {

// The marker of interface texts. Every text is written in French, and the French text is
// its own key: `Fr::text("Journaux et activité")` gives the key unchanged, and lupdate
// (run with `-tr-function-alias tr+=text`) collects it into the translation files under
// the one context "Fr".
struct Fr {
    Q_DECLARE_TR_FUNCTIONS(Fr)
public:
    static QString text(const char* french) { return QString::fromUtf8(french); }
};

// The compiled translation tables ("vistrel_<code>.qm") of one folder, the application's
// counterpart of per-language string tables. A table is read the first time a language
// asks for it and kept; the folder's contents are fixed for the life of the process.
class TranslationTables {
public:
    explicit TranslationTables(QString folder);

    // The tables compiled into the application.
    static const TranslationTables& bundled();

    // The table's entry for the French key, or nothing when the language has no table
    // or the table has no entry for the key.
    std::optional<QString> lookUp(AppLanguage language, const QString& french) const;

private:
    const QTranslator* table(const QString& code) const;

    QString m_folder;
    mutable QMutex m_mutex;
    mutable QHash<QString, std::shared_ptr<QTranslator>> m_tables; // null: no table
};

// The text for `language`: French gives the key itself, another language its table's entry.
// Every key marked with Fr::text has an entry in every table (the build checks it), so the
// French key shows only for a text that was never marked.
QString localizedText(const QString& french, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());

// A text written to end another ("… · cette version …") standing alone: its first letter
// upper-case and a full stop after it, unless it ends with one already.
QString standingAlone(const QString& fragment);

// Whether `first` is listed before `second` in the language menu shown in `display`: native
// names, looked up in the display language, compared ignoring case and accents.
bool sortsBefore(AppLanguage first, AppLanguage second, AppLanguage display,
                 const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
