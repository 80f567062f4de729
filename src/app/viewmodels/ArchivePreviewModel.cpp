/*
 * Feeds a flat, read-only list from copies that setArchive takes of the profile names and the
 * templates. The template row, when there is one, comes last and its text is kept ready-made, so
 * setLanguage rebuilds it from the stored templates. setArchive changes both members between begin
 * and end calls, since rowCount reads them.
 */
#include "app/viewmodels/ArchivePreviewModel.h"

#include "app/viewmodels/ArchiveScreenRules.h"

namespace vistrel {

ArchivePreviewModel::ArchivePreviewModel(QObject* parent)
    : QAbstractListModel(parent) {}

void ArchivePreviewModel::setArchive(const std::optional<ConfigurationArchive>& archive) {
    // An empty model skips the removal, whose range would otherwise end at row -1.
    if (rowCount() > 0) {
        beginRemoveRows({}, 0, rowCount() - 1);
        m_names.clear();
        m_templateRow.reset();
        endRemoveRows();
    }
    m_templates = archive ? archive->ruleTemplates : std::nullopt;
    std::vector<QString> names;
    if (archive) {
        for (const ArchiveProfile& profile : archive->profiles)
            names.push_back(profile.name);
    }
    // Built before beginInsertRows, which needs the final count: two profiles and a template row
    // give 3, so rows 0 to 2.
    const std::optional<QString> templateRow =
        archiveScreen::templateRow(m_templates, m_language, *m_tables);
    const int count = int(names.size()) + (templateRow ? 1 : 0);
    if (count == 0)
        return;
    beginInsertRows({}, 0, count - 1);
    m_names = std::move(names);
    m_templateRow = templateRow;
    endInsertRows();
}

void ArchivePreviewModel::setLanguage(AppLanguage language, const TranslationTables& tables) {
    m_language = language;
    // Only the address is kept, so the tables must outlive their use here.
    m_tables = &tables;
    // The templates alone decide whether this row exists, never the language, so the row count
    // holds and dataChanged is enough.
    m_templateRow = archiveScreen::templateRow(m_templates, m_language, *m_tables);
    if (m_templateRow) {
        const QModelIndex last = index(rowCount() - 1);
        Q_EMIT dataChanged(last, last, {Qt::DisplayRole, Qt::AccessibleTextRole});
    }
}

int ArchivePreviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(m_names.size()) + (m_templateRow ? 1 : 0);
}

QVariant ArchivePreviewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex has bounded the row, so one past the names means m_templateRow is set.
    const bool isTemplateRow = index.row() >= int(m_names.size());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return isTemplateRow ? *m_templateRow : m_names[std::size_t(index.row())];
    case symbolRole:
        return isTemplateRow ? QStringLiteral("square.stack.3d.up")
                             : QStringLiteral("person.crop.rectangle");
    case isTemplateRowRole:
        return isTemplateRow;
    default:
        return {};
    }
}

Qt::ItemFlags ArchivePreviewModel::flags(const QModelIndex& index) const {
    // Rows are read, never chosen.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace vistrel
