#pragma once

#include "archives/ConfigurationArchive.h"
#include "core/LocalizedText.h"

#include <QAbstractListModel>

#include <optional>

namespace vistrel {

// The rows of the import preview: one per profile of the archive, in its order, named as the
// archive names it (never translated), then one that counts its rule templates when it has
// any. An archive put in place of another removes the old rows and inserts the new ones.
class ArchivePreviewModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        symbolRole = Qt::UserRole + 1, // the published symbol name of the row's icon
        isTemplateRowRole,
    };

    explicit ArchivePreviewModel(QObject* parent = nullptr);

    void setArchive(const std::optional<ConfigurationArchive>& archive);
    // The language of the template row; the profiles' names stay as they are.
    void setLanguage(AppLanguage language,
                     const TranslationTables& tables = TranslationTables::bundled());

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<QString> m_names;
    std::optional<std::vector<RuleTemplate>> m_templates;
    std::optional<QString> m_templateRow;
    AppLanguage m_language = AppLanguage::french;
    const TranslationTables* m_tables = &TranslationTables::bundled();
};

} // namespace vistrel
