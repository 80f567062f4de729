/*
 * Previews what applying a rule template to the current profile would do, one line per rule, and
 * records which lines the user unticks. Everything passes through sync(), which computes the lines
 * again from the template, the profile and the mode, restores the ticks and hands the result to
 * the base class to update the rows. It runs at construction, on each profile change and when the
 * mode changes. The ticks outlive these passes because m_skipped keeps them by line id, while each
 * row carries a copy for display.
 */
#include "app/viewmodels/RuleApplicationModel.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"

namespace vistrel {

namespace {

using ItemStatus = RuleApplicationItem::Status;

bool isProtection(const RuleApplicationItem& item) {
    return std::holds_alternative<ProtectionRule>(item.kind);
}

ProtectionRuleKind kindOf(const RuleApplicationItem& item) {
    if (const auto* rule = std::get_if<ProtectionRule>(&item.kind))
        return rule->kind;
    // A line that is not a protection must hold an exclusion; std::get throws on anything else.
    return std::get<ExclusionRule>(item.kind).kind;
}

} // namespace

RuleApplicationModel::RuleApplicationModel(AppModel& model, RuleTemplate ruleTemplate,
                                           bool replacing, QObject* parent)
    : KeyedListModel(parent)
    , m_model(model)
    , m_template(std::move(ruleTemplate))
    , m_replacing(replacing) {
    // Needs the template and the mode already set, hence its place in the body.
    sync();
    connect(&model, &AppModel::profileChanged, this, &RuleApplicationModel::sync);
}

QString RuleApplicationModel::kindText(ProtectionRuleKind kind) {
    // There is no default, so compilers can warn when a new kind lacks a text; the empty return
    // covers values outside the enumeration.
    switch (kind) {
    case ProtectionRuleKind::exactFile:
        return Fr::text("Un fichier précis");
    case ProtectionRuleKind::directoryPath:
        return Fr::text("Un dossier et son contenu");
    case ProtectionRuleKind::directoryName:
        return Fr::text("Tous les dossiers de ce nom");
    case ProtectionRuleKind::fileName:
        return Fr::text("Tous les fichiers de ce nom");
    case ProtectionRuleKind::fileExtension:
        return Fr::text("Un type de fichier");
    }
    return {};
}

void RuleApplicationModel::setReplacing(bool replacing) {
    if (replacing == m_replacing)
        return;
    m_replacing = replacing;
    // Cleared before sync(), which reads the set to restore ticks; the other way round the old
    // ones would survive the switch.
    m_skipped.clear();
    sync();
}

// Returns unticked lines too; a caller that wants only the chosen ones has to compare with
// skipped().
std::vector<RuleApplicationItem> RuleApplicationModel::items() const {
    std::vector<RuleApplicationItem> all;
    all.reserve(m_rows.size());
    for (const Row& row : m_rows)
        all.push_back(row.item);
    return all;
}

void RuleApplicationModel::sync() {
    std::vector<Row> next;
    // Starts empty, which differs from both true and false, so the first line always opens a
    // section. Two protections followed by two exclusions give true, false, true, false.
    std::optional<bool> section;
    for (RuleApplicationItem& item : applicationItems(m_template, m_model.profile(), m_replacing)) {
        const bool protection = isProtection(item);
        const bool opens = section != protection;
        section = protection;
        // The id is looked up before the item is moved into its row. Ids of lines that have
        // vanished stay in the set, so a line that comes back is still unticked.
        const bool skipped = m_skipped.contains(item.id);
        next.push_back(Row{std::move(item), skipped, opens});
    }
    follow(m_rows, std::move(next), [](const Row& row) { return row.item.id; });
    Q_EMIT selectionChanged();
}

int RuleApplicationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString RuleApplicationModel::statusText(const RuleApplicationItem& item) {
    switch (item.status) {
    case ItemStatus::new_:
        // A new rule has no status worth telling, so the column says what the rule covers instead.
        return kindText(kindOf(item));
    case ItemStatus::disabledInProfile:
        return Fr::text("désactivée dans ce profil : sera réactivée");
    case ItemStatus::present:
        return isProtection(item) ? Fr::text("déjà protégé") : Fr::text("déjà exclu");
    case ItemStatus::removed:
        return Fr::text("retirée");
    }
    return {};
}

QString RuleApplicationModel::shownPattern(const RuleApplicationItem& item) {
    if (const auto* rule = std::get_if<ProtectionRule>(&item.kind))
        return rule->normalizedPattern();
    // Borrows the normalisation of protections through a temporary rule, so both sorts of line
    // show their pattern in the same form. Only the kind and the pattern come from the exclusion;
    // the other fields are fillers.
    const ExclusionRule& rule = std::get<ExclusionRule>(item.kind);
    return ProtectionRule{QStringLiteral("exclusion"),
                          QStringLiteral("Exclusion"),
                          ProtectionCategory::siteData,
                          rule.kind,
                          rule.pattern,
                          true,
                          std::nullopt}
        .normalizedPattern();
}

QVariant RuleApplicationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case patternRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return shownPattern(row.item);
    case Qt::CheckStateRole:
        if (row.item.status == ItemStatus::removed)
            return {};
        // A new line is ticked until skipped; a rule already present shows unticked whatever the
        // skipped flag says.
        return row.item.status != ItemStatus::present && !row.skipped ? Qt::Checked : Qt::Unchecked;
    case idRole:
        return row.item.id;
    case statusRole:
        return int(row.item.status);
    case isProtectionRole:
        return isProtection(row.item);
    case statusTextRole:
        return statusText(row.item);
    case sectionTitleRole:
        if (!row.opensSection)
            return {};
        return isProtection(row.item) ? Fr::text("Protections") : Fr::text("Exclusions");
    default:
        return {};
    }
}

bool RuleApplicationModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() ||
        !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    Row& row = m_rows[std::size_t(index.row())];
    // Mirrors flags(), because setData can be called without consulting them; otherwise a line
    // without a usable box could enter m_skipped.
    if (row.item.status == ItemStatus::present || row.item.status == ItemStatus::removed)
        return false;
    // Anything but Checked skips the line, a partial state included.
    const bool skip = value.value<Qt::CheckState>() != Qt::Checked;
    if (skip == row.skipped)
        return true;
    // The row's flag and the set must change together: the first is what data() shows now, the
    // second what the next sync() restores.
    row.skipped = skip;
    if (skip)
        m_skipped.insert(row.item.id);
    else
        m_skipped.erase(row.item.id);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT selectionChanged();
    return true;
}

Qt::ItemFlags RuleApplicationModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    const ItemStatus status = m_rows[std::size_t(index.row())].item.status;
    Qt::ItemFlags flags = Qt::ItemNeverHasChildren;
    // Lines already present are disabled and appear greyed; lines to remove stay enabled but get
    // no box.
    if (status != ItemStatus::present)
        flags |= Qt::ItemIsEnabled;
    if (status == ItemStatus::new_ || status == ItemStatus::disabledInProfile)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QHash<int, QByteArray> RuleApplicationModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(idRole, "id");
    names.insert(statusRole, "status");
    names.insert(isProtectionRole, "isProtection");
    names.insert(patternRole, "pattern");
    names.insert(statusTextRole, "statusText");
    names.insert(sectionTitleRole, "sectionTitle");
    return names;
}

} // namespace vistrel
