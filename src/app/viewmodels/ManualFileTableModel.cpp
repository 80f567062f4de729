/*
 * Answers a view's questions about one pane's rows from cached values and keeps those values in
 * step with the application. The constructor takes first readings, connects the signals and ends
 * by following the listing. After that, followAppearance compares language, text size, folder
 * colour, busy state and note, while followProtections compares exclusions and locks row by row.
 * Both store the new values before they emit dataChanged, because views may call back into data()
 * straight away. Changes of sort and presentation are handed on to resortRows and deriveRows.
 */
#include "app/viewmodels/ManualFileTableModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/SettingsFeatureModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "core/LocalizedText.h"

namespace vistrel {

namespace {

// One spelling serves as the shown name, the PathRole answer and the path given to the glyph
// callback.
const QString parentRowPath = QStringLiteral("..");

} // namespace

ManualFileTableModel::ManualFileTableModel(AppModel& model, ManualDeploymentModel& manual,
                                           ManualPaneSide side, QObject* parent)
    : QAbstractTableModel(parent)
    , m_model(model)
    , m_manual(manual)
    , m_side(side)
    , m_columns(manualTable::columnsOf(side)) {
    // These first readings are the baseline followAppearance compares with; left at their
    // defaults, the first unrelated signal could announce a change of the whole table.
    m_language = model.appLanguage();
    m_textSize = model.settings().appTextSize();
    m_folderColor = model.settings().manualTransferSettings().folderColor;
    m_exclusionRules = model.profile().exclusionRules;
    m_note = note();
    // Busy is the shared interaction lock or this pane's own loading. followAppearance uses the
    // same expression, and the two must stay alike for its comparison to hold.
    m_busy = manualScreen::isInteractionLocked(manualScreen::lockInputs(model, manual)) ||
             (side == ManualPaneSide::local ? manual.isLoadingLocal() : manual.isLoadingRemote());
    // A single shot of zero milliseconds fires once control is back in the event loop, so a burst
    // of signals leads to one pass over the rows.
    m_protectionsDue.setSingleShot(true);
    m_protectionsDue.setInterval(0);
    connect(&m_protectionsDue, &QTimer::timeout, this, &ManualFileTableModel::followProtections);

    connect(&manual,
            side == ManualPaneSide::local ? &ManualDeploymentModel::localEntriesChanged
                                          : &ManualDeploymentModel::remoteEntriesChanged,
            this, &ManualFileTableModel::followEntries);
    // Both panes' loading signals are connected whatever the side: one that leaves this pane's
    // values as they were ends in followAppearance without a notice.
    for (auto signal :
         {&ManualDeploymentModel::isLoadingLocalChanged,
          &ManualDeploymentModel::isLoadingRemoteChanged, &ManualDeploymentModel::isBusyChanged,
          &ManualDeploymentModel::isInspectingDeletionChanged,
          &ManualDeploymentModel::pendingDeletionChanged,
          &ManualDeploymentModel::isOpeningFileChanged,
          &ManualDeploymentModel::comparingEditingIDChanged})
        connect(&manual, signal, this, &ManualFileTableModel::followAppearance);
    for (auto signal :
         {&AppModel::phaseChanged, &AppModel::appLanguageChanged, &AppModel::profileChanged})
        connect(&model, signal, this, &ManualFileTableModel::followAppearance);
    for (auto signal : {&SettingsFeatureModel::appTextSizeChanged,
                        &SettingsFeatureModel::manualTransferSettingsChanged})
        connect(&model.settings(), signal, this, &ManualFileTableModel::followAppearance);
    // profileChanged drives two slots: followAppearance picks up the note at once, while the
    // exclusion marks wait for the timer.
    connect(&model, &AppModel::profileChanged, this, &ManualFileTableModel::scheduleProtections);
    for (auto signal : {&RulesFeatureModel::sessionPathProtectionOverridesChanged,
                        &RulesFeatureModel::sessionProtectionRulesChanged,
                        &RulesFeatureModel::temporarilySuspendedRuleIDsChanged,
                        &RulesFeatureModel::sessionSuspensionEnabledChanged,
                        &RulesFeatureModel::temporarilyUnlockedChanged})
        connect(&model.rules(), signal, this, &ManualFileTableModel::scheduleProtections);
    followEntries();
}

ManualFileTableModel::~ManualFileTableModel() = default;

void ManualFileTableModel::setPresentation(Presentation presentation) {
    // Stored first, since the notice below makes views ask for sizes again. That notice is skipped
    // without entries, as index(1, 0) would then be invalid.
    m_presentation = std::move(presentation);
    // The sizes show at once; labels and glyphs come with the rows.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(1, 0), index(rowCount() - 1, columnCount() - 1));
    deriveRows();
}

double ManualFileTableModel::textScale() const {
    return textSizeScale(m_textSize);
}

const std::vector<FileSnapshot>& ManualFileTableModel::sourceEntries() const {
    return m_side == ManualPaneSide::local ? m_manual.localEntries() : m_manual.remoteEntries();
}

const QString& ManualFileTableModel::sourceDirectory() const {
    return m_side == ManualPaneSide::local ? m_manual.localDirectory() : m_manual.remoteDirectory();
}

QString ManualFileTableModel::note() const {
    return manualScreen::excludedRowNote(m_side, m_model.profile());
}

// Entries sit one row lower in the table than in m_rows: with 3 entries, rows 1 to 3 give an
// entry, 0 and 4 give null. The pointer leads into m_rows and must not be kept past a change of
// the rows.
const FileSnapshot* ManualFileTableModel::entryAt(int row) const {
    if (row < 1 || row > int(m_rows.size()))
        return nullptr;
    return &m_rows[std::size_t(row - 1)].entry;
}

int ManualFileTableModel::rowOf(const QString& path) const {
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        if (m_rows[at].entry.relativePath == path)
            return int(at) + 1;
    }
    return -1;
}

// A section out of range gives the name column, not an error, so a caller that must tell the two
// apart checks the section itself, as sort() does for negative ones.
ManualFileTableModel::Column ManualFileTableModel::columnAt(int section) const {
    if (section < 0 || section >= int(m_columns.size()))
        return Column::name;
    return m_columns[std::size_t(section)];
}

int ManualFileTableModel::sectionOf(Column column) const {
    for (std::size_t at = 0; at < m_columns.size(); ++at) {
        if (m_columns[at] == column)
            return int(at);
    }
    return -1;
}

// The parent row counts even in an empty folder, so the table has at least one row. A valid parent
// gives 0, as the cells of a flat table have no children.
int ManualFileTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size()) + 1;
}

int ManualFileTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Both dates are turned into local time before they are compared, so "today" is the user's
// calendar day: just after midnight, an entry from minutes before already shows its full date.
QString ManualFileTableModel::modifiedText(const FileSnapshot& entry) const {
    if (!entry.modifiedAt)
        return QStringLiteral("-");
    const QDateTime shown = entry.modifiedAt->toDateTime().toLocalTime();
    const QDate today = m_model.clock()->now().toDateTime().toLocalTime().date();
    return shown.toString(shown.date() == today ? QStringLiteral("HH:mm:ss")
                                                : QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

QString ManualFileTableModel::columnTitle(Column column) const {
    switch (column) {
    case Column::protection:
        return localizedText(Fr::text("Protection"), m_language);
    case Column::name:
        return localizedText(Fr::text("Nom de fichier"), m_language);
    case Column::modified:
        return localizedText(Fr::text("Dernière modification"), m_language);
    case Column::size:
        return localizedText(Fr::text("Taille de fichier"), m_language);
    case Column::type:
        return localizedText(Fr::text("Type de fichier"), m_language);
    }
    return {};
}

// The checks go from wide to narrow: a bad index, the two roles that are the same for the whole
// table, the parent row, then the entry rows.
QVariant ManualFileTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Column column = columnAt(index.column());
    if (role == BusyRole)
        return m_busy;
    if (role == FolderColorRole)
        return int(m_folderColor);
    if (index.row() == 0) {
        const QString parentLabel = localizedText(Fr::text("Dossier parent"), m_language);
        switch (role) {
        case Qt::DisplayRole:
            if (column == Column::name)
                return parentRowPath;
            return column == Column::type ? QVariant(parentLabel) : QVariant(QString());
        case Qt::ToolTipRole:
        case KindLabelRole:
            return column == Column::protection ? QVariant() : QVariant(parentLabel);
        case Qt::AccessibleTextRole:
            return column == Column::name ? QVariant(parentLabel) : QVariant();
        case PathRole:
            return parentRowPath;
        case IsParentRole:
            return true;
        case KindRole:
            return int(SnapshotKind::directory);
        // The glyph callback takes a snapshot, so one is built with only the path and the kind
        // set; without a callback the glyph is 0.
        case GlyphRole: {
            FileSnapshot parent;
            parent.relativePath = parentRowPath;
            parent.kind = SnapshotKind::directory;
            return m_presentation.glyph ? m_presentation.glyph(parent) : 0;
        }
        case OpenFolderEnabledRole:
            return !m_busy && !m_directory.isEmpty();
        case LockRole:
            return -1;
        case IsExcludedRole:
        case LockEnabledRole:
            return false;
        default:
            return {};
        }
    }
    // Row 0 was answered above, so taking 1 off can't go below zero.
    const Row& row = m_rows[std::size_t(index.row() - 1)];
    const FileSnapshot& entry = row.entry;
    const bool isFolder = entry.kind == SnapshotKind::directory;
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Column::protection:
            return QString();
        case Column::name:
            return row.name;
        case Column::modified:
            return modifiedText(entry);
        case Column::size:
            if (isFolder)
                return QStringLiteral("-");
            return m_presentation.sizeText ? m_presentation.sizeText(entry.size)
                                           : QString::number(entry.size);
        // An excluded row says so here in place of its kind, while KindLabelRole still gives the
        // kind itself.
        case Column::type:
            return row.isExcluded ? localizedText(Fr::text("Exclu"), m_language)
                                  : localizedText(row.kindLabel, m_language);
        }
        return {};
    case Qt::ToolTipRole:
        if (column == Column::protection)
            return row.lock < 0 ? QVariant()
                                : QVariant(RulesFeatureModel::sessionLockHelpText(
                                      {row.lock == 1, row.lockTogglable}, isFolder, m_language));
        // The exclusion note replaces the path as tooltip and shows in each column but protection,
        // which has already returned its lock help.
        if (row.isExcluded)
            return localizedText(m_note, m_language);
        return column == Column::name ? QVariant(entry.relativePath) : QVariant();
    case Qt::AccessibleTextRole:
        if (column != Column::name)
            return {};
        return row.isExcluded ? row.name + QStringLiteral(", ") + localizedText(m_note, m_language)
                              : row.name;
    case Qt::TextAlignmentRole:
        return column == Column::size ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                      : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case PathRole:
        return entry.relativePath;
    case IsParentRole:
        return false;
    case KindRole:
        return int(entry.kind);
    case IsExcludedRole:
        return row.isExcluded;
    case LockRole:
        return row.lock;
    case LockEnabledRole:
        // Busy is read here and not stored in the row, so a change of m_busy needs a notice but no
        // new rows.
        return row.lock >= 0 && row.lockTogglable && !m_busy;
    case LockHelpRole:
        return row.lock < 0 ? QString()
                            : RulesFeatureModel::sessionLockHelpText(
                                  {row.lock == 1, row.lockTogglable}, isFolder, m_language);
    case GlyphRole:
        return row.glyph;
    case OpenFolderEnabledRole:
        return isFolder && !m_busy;
    case KindLabelRole:
        return localizedText(row.kindLabel, m_language);
    default:
        return {};
    }
}

QVariant ManualFileTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Column column = columnAt(section);
    switch (role) {
    case Qt::DisplayRole:
        // The protection column shows a blank header but still gives its title as tooltip and
        // accessible text.
        return column == Column::protection ? QString() : columnTitle(column);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return columnTitle(column);
    case Qt::UserRole:
        return manualTable::identifier(column);
    default:
        return {};
    }
}

Qt::ItemFlags ManualFileTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The parent row answers a double click but never joins a selection, select-all included.
    if (index.row() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

// The number is checked as well as the column it stands for, because columnAt(-1) gives name: a
// view asking for no sort would otherwise sort by name.
void ManualFileTableModel::sort(int column, Qt::SortOrder order) {
    const Column chosen = columnAt(column);
    if (column < 0 || chosen == Column::protection)
        return;
    setSort({manualTable::identifier(chosen), order == Qt::AscendingOrder});
}

void ManualFileTableModel::setSort(const manualTable::SortChoice& sort) {
    manualTable::SortChoice next = sort;
    // The key is put right before the comparison: an unknown key and the protection key both
    // become type, so asking for either while already sorted by type in the same direction does no
    // work.
    const std::optional<Column> column = manualTable::columnFromIdentifier(next.key);
    if (!column || *column == Column::protection)
        next.key = manualTable::identifier(Column::type);
    if (next == m_sort)
        return;
    m_sort = next;
    m_sortColumn = manualTable::columnFromIdentifier(next.key).value_or(Column::type);
    resortRows();
}

void ManualFileTableModel::followAppearance() {
    // The new values are read into locals first, since the comparison below still needs the former
    // ones.
    const AppLanguage language = m_model.appLanguage();
    const AppTextSize textSize = m_model.settings().appTextSize();
    const ManualFolderColor folderColor = m_model.settings().manualTransferSettings().folderColor;
    const bool busy =
        manualScreen::isInteractionLocked(manualScreen::lockInputs(m_model, m_manual)) ||
        (m_side == ManualPaneSide::local ? m_manual.isLoadingLocal() : m_manual.isLoadingRemote());
    const QString shownNote = note();
    const bool languageChanged = language != m_language;
    // The language is stored ahead of the other values so that deriveRows and the header notice
    // already meet the new one.
    if (languageChanged) {
        m_language = language;
        // Names collate and labels rank differently in another language.
        deriveRows();
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    // The notice covers the whole table, row 0 included, whose labels and folder button follow the
    // language and the busy state too.
    const bool changed = languageChanged || textSize != m_textSize ||
                         folderColor != m_folderColor || busy != m_busy || shownNote != m_note;
    m_textSize = textSize;
    m_folderColor = folderColor;
    m_busy = busy;
    m_note = shownNote;
    if (changed)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// A timer already running is not restarted, so a steady stream of signals can't keep pushing the
// pass back.
void ManualFileTableModel::scheduleProtections() {
    if (!m_protectionsDue.isActive())
        m_protectionsDue.start();
}

void ManualFileTableModel::followProtections() {
    // Drops a pass still due, so a direct call isn't followed by a second one for the same
    // changes.
    m_protectionsDue.stop();
    const std::vector<ExclusionRule>& rules = m_model.profile().exclusionRules;
    const bool rulesChanged = rules != m_exclusionRules;
    if (rulesChanged)
        m_exclusionRules = rules;
    // Locks are asked for on the remote side only. locks[at] is taken to belong to m_rows[at], so
    // the entries go over in row order; an empty answer leaves the rows' locks as they are.
    std::vector<RulesFeatureModel::RemoteProtectionState> locks;
    if (m_side == ManualPaneSide::remote) {
        std::vector<FileSnapshot> entries;
        entries.reserve(m_rows.size());
        for (const Row& row : m_rows)
            entries.push_back(row.entry);
        locks = m_model.rules().remoteProtectionStates(entries);
    }
    const ExclusionPolicy exclusions(m_exclusionRules);
    std::vector<int> changed;
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        Row& row = m_rows[at];
        bool differs = false;
        // Paths are matched again only when the rules themselves changed; a change of locks alone
        // skips that work.
        if (rulesChanged) {
            const bool excluded = exclusions.excludes(row.entry.relativePath);
            differs = excluded != row.isExcluded;
            row.isExcluded = excluded;
        }
        if (!locks.empty()) {
            const int lock = locks[at].isProtected ? 1 : 0;
            differs = differs || lock != row.lock || locks[at].canToggle != row.lockTogglable;
            row.lock = lock;
            row.lockTogglable = locks[at].canToggle;
        }
        if (differs)
            changed.push_back(int(at) + 1);
    }
    // An empty role list tells views that any role may have changed. All columns are covered
    // because an exclusion alters the type text and the tooltips of the others.
    emitChangedRuns(changed, {}, 0, columnCount() - 1);
    // Rows on their way were worked out under the former rules and locks.
    if (m_rowsPending)
        deriveRows();
}

// `changedRows` must be ascending and free of duplicates, as only neighbours in the list are
// joined: 2, 3, 4, 7 gives one notice for rows 2 to 4 and one for row 7. An empty list gives none.
void ManualFileTableModel::emitChangedRuns(const std::vector<int>& changedRows,
                                           const QList<int>& roles, int firstColumn,
                                           int lastColumn) {
    std::size_t at = 0;
    while (at < changedRows.size()) {
        std::size_t end = at + 1;
        while (end < changedRows.size() && changedRows[end] == changedRows[end - 1] + 1)
            ++end;
        Q_EMIT dataChanged(index(changedRows[at], firstColumn),
                           index(changedRows[end - 1], lastColumn), roles);
        at = end;
    }
}

} // namespace vistrel
