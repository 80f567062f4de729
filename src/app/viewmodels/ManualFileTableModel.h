#pragma once

#include "app/viewmodels/ManualTablePreferences.h"
#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/ManualTransferSettings.h"
#include "rules/ExclusionRule.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// One pane's listing as its table shows it: row 0 stands for the parent folder (".."), never
// selectable, and every other row for one entry, in the table's sort. The model follows the
// manual deployment by row ranges, never by a reset: a new listing of the same folder removes
// the rows that are gone, marks the rows that changed and inserts the new ones where the sort
// puts them, so the selection and the scroll of the rows that stay are kept; another folder
// removes every row and inserts its own. The language, the text size, the busy state, the
// excluded items' notes and the locks are announced as changes of data. A sort moves rows in
// a layout change, persistent indexes following, row 0 staying first.
//
// What is derived from an entry (its name's collation key, its kind label and glyph, whether
// the profile excludes it, its lock) is worked out once per listing or per change of what it
// depends on, never when a cell is drawn.
class ManualFileTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using Column = manualTable::Column;

    enum Role {
        PathRole = Qt::UserRole + 1, // QString; ".." for the parent row
        IsParentRole,                // bool
        KindRole,                    // int, SnapshotKind
        IsExcludedRole,              // bool
        LockRole,                    // int: -1 no lock shown, 0 open, 1 locked
        LockEnabledRole,             // bool: the lock may be toggled now
        LockHelpRole,                // QString, the lock's tooltip
        GlyphRole,                   // int, as the presentation's glyph gave it
        FolderColorRole,             // int, ManualFolderColor
        BusyRole,                    // bool
        OpenFolderEnabledRole,       // bool: the row's folder button may be pressed
        KindLabelRole,               // QString, in the table's language
    };

    // What the screen knows of how an entry looks, handed in so the model stays free of the
    // widgets: the kind label (a key), the glyph (a number the screen reads back) and the
    // size as text.
    struct Presentation {
        std::function<QString(const FileSnapshot&)> kindLabel;
        std::function<int(const FileSnapshot&)> glyph;
        std::function<QString(qint64)> sizeText;
    };

    ManualFileTableModel(AppModel& model, ManualDeploymentModel& manual, ManualPaneSide side,
                         QObject* parent = nullptr);
    ~ManualFileTableModel() override;

    // Labels, glyphs and sizes are worked out again for every row.
    void setPresentation(Presentation presentation);

    ManualPaneSide side() const { return m_side; }
    const QString& directory() const { return m_directory; }
    AppLanguage language() const { return m_language; }
    bool isBusy() const { return m_busy; }
    double textScale() const;
    // The entry of a row; none for the parent row and beyond the last row.
    const FileSnapshot* entryAt(int row) const;
    // The row of a listed path, or −1.
    int rowOf(const QString& path) const;
    int entryCount() const { return int(m_rows.size()); }
    Column columnAt(int section) const;
    // The section of a column, or −1 where the side has none.
    int sectionOf(Column column) const;
    // The sort the rows are in.
    const manualTable::SortChoice& sort() const { return m_sort; }
    // Puts the rows in that order; a key naming no titled column sorts by type.
    void setSort(const manualTable::SortChoice& sort);
    // The date text of a row, as the table shows it; an entry dated today shows its time only.
    QString modifiedText(const FileSnapshot& entry) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

    // What the model was given by the rows' derived values; exposed for tests.
    struct Row {
        FileSnapshot entry;
        QString name;
        std::optional<QCollatorSortKey> nameKey;
        QString kindLabel; // the key
        int kindRank = 0;  // the translated label's place among the labels, for the type sort
        int glyph = 0;
        bool isExcluded = false;
        int lock = -1;
        bool lockTogglable = false;
    };

Q_SIGNALS:
    // Another folder replaced the rows: the table goes back to its top.
    void directoryChanged();

private:
    // Follows the listing (ManualFileRows.cpp).
    void followEntries();
    void replaceAll(const std::vector<FileSnapshot>& entries);
    void mergeListing(const std::vector<FileSnapshot>& entries);
    Row makeRow(const FileSnapshot& entry) const;
    void deriveLabels(Row& row) const;
    // The type sort's places of the labels, of the rows shown and of `arriving` ones.
    void rankKinds(std::vector<Row>* arriving = nullptr);
    bool before(const Row& a, const Row& b) const;
    void sortRows(std::vector<Row>& rows) const;
    // Puts the rows back in order when they are not, as one layout change.
    void restoreOrder();
    void emitChangedRuns(const std::vector<int>& changedRows, const QList<int>& roles,
                         int firstColumn, int lastColumn);

    // Follows what the rows look like (ManualFileTableModel.cpp).
    void followAppearance();
    void followProtections();
    void scheduleProtections();
    const std::vector<FileSnapshot>& sourceEntries() const;
    const QString& sourceDirectory() const;
    QString note() const;
    QString columnTitle(Column column) const;

    AppModel& m_model;
    ManualDeploymentModel& m_manual;
    const ManualPaneSide m_side;
    const std::vector<Column> m_columns;
    Presentation m_presentation;
    std::vector<Row> m_rows;
    QString m_directory;
    manualTable::SortChoice m_sort;
    // The sort's column, read once per change of the sort rather than at every comparison.
    Column m_sortColumn = Column::type;
    AppLanguage m_language = AppLanguage::french;
    AppTextSize m_textSize = AppTextSize::standard;
    ManualFolderColor m_folderColor = ManualFolderColor::macOSBlue;
    bool m_busy = false;
    QString m_note;
    QCollator m_collator;
    // The translated kind labels' places in the type sort.
    QHash<QString, int> m_kindRanks;
    // The exclusion rules the rows were marked with.
    std::vector<ExclusionRule> m_exclusionRules;
    // A change of protections is followed once per turn, however many signals came.
    QTimer m_protectionsDue;
};

} // namespace vistrel
