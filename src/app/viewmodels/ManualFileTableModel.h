#pragma once

#include "app/viewmodels/ManualTablePreferences.h"
#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/ManualTransferSettings.h"
#include "rules/ExclusionRule.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;
class TaskHandle;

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
// the profile excludes it, its lock) and the sort are worked out on a worker, once per listing
// or per change of what they depend on (the sort, the language, the presentation), never when
// a cell is drawn; the rows then land by the ranges above. A newer listing, sort or language
// supersedes rows still being worked out, which never land.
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

    // Labels, glyphs and sizes are worked out again for every row. The label and the glyph
    // are asked for on a worker: they must be safe to call from any thread.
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
    // The sort the rows are in, or will be in once rows on their way land.
    const manualTable::SortChoice& sort() const { return m_sort; }
    // Puts the rows in that order, at once from the orders worked out with them, or with the
    // rows of a listing still on their way; a key naming no titled column sorts by type.
    void setSort(const manualTable::SortChoice& sort);
    // Rows are being worked out for the latest listing, presentation or language.
    bool isDeriving() const { return m_deriving; }
    // The latest work on the rows, to await it (tests, benches); null before the first.
    std::shared_ptr<TaskHandle> derivation() const { return m_derivation; }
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
        int id = 0; // the entry's place in the listing the rows were worked out from
    };
    // Each sortable column's ascending order, by row id (ManualRowDerivation.h).
    using SortOrders = std::array<std::vector<int>, 4>;

Q_SIGNALS:
    // Another folder replaced the rows: the table goes back to its top.
    void directoryChanged();

private:
    // Follows the listing (ManualFileRows.cpp).
    void followEntries();
    // Works the rows out again on a worker from the listing and the current choices.
    void deriveRows();
    // Stops the work under way and makes its result stale; the new work's generation.
    quint64 supersede();
    // Hands the worked-out rows to the views: what is gone, what changed, the new order, what
    // is new, each by row ranges.
    void land(std::vector<Row> rows, SortOrders orders);
    // Puts the rows in the sort's order, worked out with them; while rows for a listing are on
    // their way, they are worked out again in the new sort instead.
    void resortRows();
    // Moves the rows to `placeOf` (each row's new place) in one layout change.
    void reorder(const std::vector<int>& placeOf);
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
    // The latest rows' work; older results are dropped on their way back.
    quint64 m_generation = 0;
    bool m_deriving = false;
    // What is on its way holds rows of a listing, not only a new order of the rows shown.
    bool m_rowsPending = false;
    // Another folder emptied the rows: the next rows to land are its own.
    bool m_folderChanged = false;
    std::shared_ptr<TaskHandle> m_derivation;
    // The orders of the rows shown, by id.
    SortOrders m_orders;
    // The exclusion rules the rows were marked with.
    std::vector<ExclusionRule> m_exclusionRules;
    // A change of protections is followed once per turn, however many signals came.
    QTimer m_protectionsDue;
};

} // namespace vistrel
