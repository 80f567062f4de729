/*
 * Lists the rule templates and lets the user rename them in place, export them or delete them
 * after a question. Row buttons, list requests, F2 and the options menu lead to the same few
 * methods, which receive a template's id and check for themselves whether the action is possible.
 * Renaming goes through a persistent editor owned by the list and tracked by the delegate, one row
 * at a time. The list's height is measured again whenever rows, their contents or their size hints
 * change.
 */
#include "ui/rules/RuleTemplateManageSheet.h"

#include "app/viewmodels/RuleTemplateListModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "model/MessageFormat.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"
#include "ui/rules/RuleTemplateRowDelegate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

// Above this height the list scrolls instead of growing.
constexpr int manageListMaximumHeight = 320;

} // namespace

RuleTemplateManageSheet::RuleTemplateManageSheet(RuleTemplatesViewModel& viewModel, QWidget* parent)
    : DeploymentSheet(QStringLiteral("ruleTemplateManageSheet"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_templates(new RuleTemplateListModel(viewModel, this)) {
    QVBoxLayout* column = makeColumn(templateSheetPadding, templateSheetSpacing);
    m_title = addSheetTitle(column, Fr::text("Modèles de règles"));
    m_list = new RowList(QStringLiteral("templates"));
    m_delegate = new RuleTemplateRowDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_templates);
    // Lets eventFilter see F2 before the list handles it.
    m_list->installEventFilter(this);
    column->addWidget(m_list);
    m_note = new KeyLabel(Fr::text("Supprimer un modèle ne change aucun profil. Un modèle exporté "
                                   "devient un fichier .vistrelrules, à importer sur un autre "
                                   "ordinateur ou chez un collègue."),
                          AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_note);
    m_done = makeButton(QStringLiteral("done"), SheetButton::confirm, Fr::text("Terminé"));
    column->addLayout(makeButtonRow({m_done}));

    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_delegate, &RowDelegate::partClicked, this,
            [this](const QModelIndex& index, RowDelegate::Part part) {
                if (part == RowDelegate::Part::rename)
                    startRename(idOf(index));
                else if (part == RowDelegate::Part::exportFile)
                    exportTemplate(idOf(index));
                else if (part == RowDelegate::Part::remove)
                    askDeletion(idOf(index));
            });
    connect(m_delegate, &RuleTemplateRowDelegate::commitRequested, this,
            &RuleTemplateManageSheet::commitRename);
    connect(m_list, &RowList::openRequested, this,
            [this](const QModelIndex& index) { startRename(idOf(index)); });
    connect(m_list, &RowList::removeRequested, this,
            [this](const QModelIndex& index) { askDeletion(idOf(index)); });
    connect(m_list, &RowList::optionsRequested, this, &RuleTemplateManageSheet::openOptions);
    // These two signals have the same signature and can share a loop; dataChanged has another one
    // and is connected separately.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_templates, changed, this, &RuleTemplateManageSheet::fitList);
    connect(m_templates, &QAbstractItemModel::dataChanged, this, &RuleTemplateManageSheet::fitList);
    // startRename and endRename emit this signal by hand, since a row may change height when its
    // editor opens or closes.
    connect(m_delegate, &QAbstractItemDelegate::sizeHintChanged, this,
            &RuleTemplateManageSheet::fitList);
    connect(&m_viewModel, &ViewModel::changed, this, &RuleTemplateManageSheet::follow);
    follow();
}

// An open question's callbacks use this sheet, so it is dismissed before the members are
// destroyed.
RuleTemplateManageSheet::~RuleTemplateManageSheet() {
    if (m_alert)
        m_alert->done(QDialog::Rejected);
}

// Ids are passed around instead of indexes because a menu or question can stay open while rows
// move or disappear.
QUuid RuleTemplateManageSheet::idOf(const QModelIndex& index) {
    return index.data(RuleTemplateListModel::idRole).toUuid();
}

RuleTemplateNameEditor* RuleTemplateManageSheet::nameEditor() const {
    return m_delegate->editor();
}

// Empty unless an editor exists and its row is still valid, so callers can compare the result
// directly with an id.
std::optional<QUuid> RuleTemplateManageSheet::renaming() const {
    if (!m_delegate->editor() || !m_delegate->editing().isValid())
        return std::nullopt;
    return idOf(m_delegate->editing());
}

void RuleTemplateManageSheet::follow() {
    fitList();
}

void RuleTemplateManageSheet::fitList() {
    // As tall as the rows up to 320 points, then scrolling; a row that grows (its message
    // shown, a larger text size) asks again.
    int height = 0;
    for (int row = 0; row < m_templates->rowCount(); ++row)
        height += m_list->sizeHintForIndex(m_templates->index(row, 0)).height();
    // The lower bound keeps the height at 1 when the list is empty.
    m_list->setScrollingHeight(std::clamp(height, 1, manageListMaximumHeight));
}

// Looks the row up by id at the time of the call; a template that has gone or can't be edited now
// is ignored without a message.
void RuleTemplateManageSheet::startRename(const QUuid& id) {
    const QModelIndex index = m_templates->indexOf(id);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return;
    // With no rename under way the optional is empty and differs from any id, so the editor opens.
    // If this row is already being renamed, its draft stays and only the focus and selection are
    // renewed.
    if (renaming() != id) {
        // Another row's draft is left as it was, unsaved.
        endRename();
        m_list->setCurrentIndex(index);
        // Makes the view ask the delegate for its editor, which nameEditor returns below. The size
        // hint signal then has the list's height measured with the editor in place.
        m_list->openPersistentEditor(index);
        Q_EMIT m_delegate->sizeHintChanged(index);
    }
    if (RuleTemplateNameEditor* editor = nameEditor()) {
        editor->field()->setFocus(Qt::OtherFocusReason);
        editor->field()->selectAll();
    }
}

// Saves before closing: validity is checked first, then the model is asked, and only an accepted
// name reaches endRename. Closing earlier would lose the draft when the name is refused.
void RuleTemplateManageSheet::commitRename() {
    RuleTemplateNameEditor* editor = nameEditor();
    if (!editor)
        return;
    const QModelIndex index = m_delegate->editing();
    // A name the templates' rule refuses is not sent, nor one the model would not take now:
    // the row stays in rename mode with the draft, and says why when it is the name.
    if (!editor->draftIsValid() ||
        !m_templates->setData(index, editor->field()->text(), Qt::EditRole))
        return;
    endRename();
    m_list->setCurrentIndex(index);
    // The field that had the focus is going away; giving it to the list keeps F2 and the other
    // keys working.
    m_list->setFocus(Qt::OtherFocusReason);
}

// Closes the editor without saving, so a draft worth keeping must go through commitRename. Does
// nothing when no row is being renamed.
void RuleTemplateManageSheet::endRename() {
    // Copied before the editor closes, so the signal below names the right row whatever closing
    // does to the delegate's own record.
    const QPersistentModelIndex index = m_delegate->editing();
    if (!index.isValid())
        return;
    m_list->closePersistentEditor(index);
    Q_EMIT m_delegate->sizeHintChanged(index);
}

void RuleTemplateManageSheet::openOptions(const QModelIndex& index) {
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return;
    // The actions keep the id, not the index, since the list may change while the menu is open.
    const QUuid id = idOf(index);
    delete m_options;
    m_options = new QMenu(this);
    m_options->setObjectName(QStringLiteral("templateOptions"));
    m_options->setAttribute(Qt::WA_DeleteOnClose);
    using Part = RowDelegate::Part;
    m_options->addAction(environmentText(this, RuleTemplateRowDelegate::partLabel(Part::rename)),
                         this, [this, id] { startRename(id); });
    m_options->addAction(
        environmentText(this, RuleTemplateRowDelegate::partLabel(Part::exportFile)), this,
        [this, id] { exportTemplate(id); });
    m_options->addAction(environmentText(this, RuleTemplateRowDelegate::partLabel(Part::remove)),
                         this, [this, id] { askDeletion(id); });
    const QRect row = m_list->visualRect(index);
    // visualRect is in viewport coordinates, hence the viewport's mapping. A row ending at x 531
    // and y 79 opens the menu at (371, 79), just under the row near its trailing edge.
    m_options->popup(m_list->viewport()->mapToGlobal(QPoint(row.right() - 160, row.bottom())));
}

// Only asks; the deletion itself happens in the first callback. An unknown id or a moment when
// editing is not possible opens no question.
void RuleTemplateManageSheet::askDeletion(const QUuid& id) {
    const std::optional<RuleTemplate> found = m_viewModel.ruleTemplate(id);
    if (!found || !m_viewModel.state().canEdit)
        return;
    // The earlier question goes first: its second callback clears m_pendingDeletion and could
    // otherwise wipe the id set just below.
    if (m_alert)
        m_alert->done(QDialog::Rejected);
    m_pendingDeletion = id;
    m_alert = new RuleAlert(
        this, QStringLiteral("deleteTemplate"),
        formatMessage(environmentText(this, Fr::text("Supprimer le modèle « %@ » ?")), found->name),
        environmentText(this, Fr::text("Aucun profil n’est modifié.")),
        environmentText(this, Fr::text("Supprimer")),
        [this] {
            // The id is cleared after use, so a repeated call deletes nothing more.
            if (!m_pendingDeletion)
                return;
            m_viewModel.deleteTemplate(*m_pendingDeletion);
            m_pendingDeletion.reset();
            // The model's list, not the projection of the next turn, says whether one is left.
            if (!m_viewModel.ruleTemplatesLeft())
                accept();
        },
        [this] { m_pendingDeletion.reset(); });
    m_alert->open();
}

// Starts the export and returns at once; the sheet stays open and isn't told the result here.
void RuleTemplateManageSheet::exportTemplate(const QUuid& id) {
    if (!m_viewModel.state().canEdit)
        return;
    // The task captures this guarded pointer and the id but not the sheet, so it doesn't depend on
    // the sheet staying open. If the view model is gone when the task starts, it ends without
    // exporting.
    const QPointer<RuleTemplatesViewModel> viewModel(&m_viewModel);
    auto exporting = [viewModel, id](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto writing = viewModel->exportTemplate(id);
        co_await writing;
    };
    TaskHandle::start(std::move(exporting));
}

bool RuleTemplateManageSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && m_list->currentIndex().isValid()) {
        startRename(idOf(m_list->currentIndex()));
        // Consumed, so the list doesn't also act on F2 by itself.
        return true;
    }
    return DeploymentSheet::eventFilter(watched, event);
}

void RuleTemplateManageSheet::changeEvent(QEvent* event) {
    // Both changes lead to a new measurement of the rows; the event still goes on to the base
    // class.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
