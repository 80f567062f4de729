#include "ui/rules/RuleTemplateManageSheet.h"

#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "model/MessageFormat.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"
#include "ui/rules/RuleTemplateSaveSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <set>

namespace vistrel {

namespace {

constexpr int manageListMaximumHeight = 320;

// A row's background: the text colour at 4 % on a rounded rectangle.
class RowFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape,
                         withOpacity(designColor(DesignColor::primaryLabel, palette()), 0.04));
    }
};

QPushButton* iconButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(16, 16));
    setNativeButtonVariant(button, NativeButtonVariant::textOnly);
    return button;
}

} // namespace

RuleTemplateManageSheet::RuleTemplateManageSheet(RuleTemplatesViewModel& viewModel, QWidget* parent)
    : DeploymentSheet(QStringLiteral("ruleTemplateManageSheet"), sheetWidth, parent)
    , m_viewModel(viewModel) {
    QVBoxLayout* column = sheetColumn(this);
    m_title = addSheetTitle(column, Fr::text("Modèles de règles"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("templates"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listContent = new QWidget;
    m_listContent->setAutoFillBackground(false);
    m_list = new QVBoxLayout(m_listContent);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(6);
    m_list->addStretch(1);
    m_scroll->setWidget(m_listContent);
    m_listContent->installEventFilter(this);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    m_note = new KeyLabel(Fr::text("Supprimer un modèle ne change aucun profil. Un modèle exporté "
                                   "devient un fichier .vistrelrules, à importer sur un autre "
                                   "ordinateur ou chez un collègue."),
                          AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_done = new QPushButton(this);
    m_done->setObjectName(QStringLiteral("done"));
    m_done->setAutoDefault(false);
    m_done->setDefault(true);
    setNativeButtonVariant(m_done, NativeButtonVariant::prominent);
    buttons->addWidget(m_done);
    column->addLayout(buttons);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_viewModel, &ViewModel::changed, this, &RuleTemplateManageSheet::follow);
    follow();
}

RuleTemplateManageSheet::~RuleTemplateManageSheet() {
    if (m_alert)
        m_alert->done(QDialog::Rejected);
}

const RuleTemplateManageSheet::Row* RuleTemplateManageSheet::row(const QUuid& id) const {
    const auto found = m_rows.find(id);
    return found == m_rows.end() ? nullptr : &found->second;
}

RuleTemplateManageSheet::Row RuleTemplateManageSheet::makeRow(const QUuid& id) {
    Row row;
    row.frame = new RowFrame;
    row.frame->setObjectName(QStringLiteral("template-") + id.toString(QUuid::WithoutBraces));
    auto* line = new QHBoxLayout(row.frame);
    line->setContentsMargins(10, 6, 10, 6);
    line->setSpacing(10);
    line->addWidget(
        new SymbolIcon(Symbol::squareStack3dUp, DesignColor::secondaryLabel, QSize(18, 18)), 0,
        Qt::AlignVCenter);
    auto* name = new MiddleElidedText;
    name->setObjectName(QStringLiteral("name"));
    setAppFont(name, AppFont::body());
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row.name = name;
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(name);
    row.field = new QLineEdit(row.frame);
    row.field->setObjectName(QStringLiteral("draft"));
    row.field->installEventFilter(this);
    row.field->hide();
    names->addWidget(row.field);
    row.message = new KeyLabel(RuleTemplateSaveSheet::nameMessageText(), AppFont::caption(),
                               DesignColor::warningText, true);
    row.message->setObjectName(QStringLiteral("nameMessage"));
    row.message->hide();
    names->addWidget(row.message);
    line->addLayout(names, 1);
    line->addSpacing(8);
    row.counts = new KeyLabel(QString(), AppFont::caption(), DesignColor::secondaryLabel);
    row.counts->setObjectName(QStringLiteral("counts"));
    line->addWidget(row.counts, 0, Qt::AlignVCenter);
    row.pencil = iconButton(QStringLiteral("rename"), row.frame);
    line->addWidget(row.pencil, 0, Qt::AlignVCenter);
    row.check = new ManualRoundButton(ManualGlyph::check, DesignColor::systemBlue,
                                      Fr::text("Renommer"), 32, row.frame);
    row.check->setObjectName(QStringLiteral("commitRename"));
    row.check->hide();
    line->addWidget(row.check, 0, Qt::AlignVCenter);
    row.exportButton = iconButton(QStringLiteral("export"), row.frame);
    line->addWidget(row.exportButton, 0, Qt::AlignVCenter);
    row.remove = new ManualRoundButton(ManualGlyph::trash, DesignColor::systemRed,
                                       Fr::text("Supprimer le modèle"), 32, row.frame);
    row.remove->setObjectName(QStringLiteral("delete"));
    line->addWidget(row.remove, 0, Qt::AlignVCenter);

    connect(row.pencil, &QPushButton::clicked, this, [this, id] { startRename(id); });
    connect(row.check, &QAbstractButton::clicked, this, &RuleTemplateManageSheet::commitRename);
    connect(row.field, &QLineEdit::textChanged, this, [this, id] {
        if (auto found = m_rows.find(id); found != m_rows.end())
            refreshRow(id, found->second);
    });
    connect(row.exportButton, &QPushButton::clicked, this, [this, id] { exportTemplate(id); });
    connect(row.remove, &QAbstractButton::clicked, this, [this, id] { askDeletion(id); });
    return row;
}

void RuleTemplateManageSheet::follow() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    std::set<QUuid> present;
    int position = 0;
    for (const RuleTemplatesViewModel::TemplateEntry& entry : state.templates) {
        present.insert(entry.id);
        auto found = m_rows.find(entry.id);
        if (found == m_rows.end())
            found = m_rows.emplace(entry.id, makeRow(entry.id)).first;
        // Kept in the saved order; a row that stays keeps its widgets and their focus.
        if (m_list->indexOf(found->second.frame) != position) {
            m_list->removeWidget(found->second.frame);
            m_list->insertWidget(position, found->second.frame);
        }
        refreshRow(entry.id, found->second);
        ++position;
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        delete it->second.frame;
        it = m_rows.erase(it);
    }
    if (m_renaming && !present.contains(*m_renaming))
        m_renaming.reset();
    m_done->setText(environmentText(this, Fr::text("Terminé")));
    fitList();
}

void RuleTemplateManageSheet::fitList() {
    // As tall as the rows up to 320 points, then scrolling; a row that grows (its message
    // shown, a longer language) asks again.
    const int width = m_scroll->viewport()->width();
    const int listHeight = m_list->hasHeightForWidth() ? m_list->totalHeightForWidth(width)
                                                       : m_list->totalSizeHint().height();
    m_scroll->setFixedHeight(std::clamp(listHeight, 1, manageListMaximumHeight));
    m_scroll->setVerticalScrollBarPolicy(
        listHeight > manageListMaximumHeight ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void RuleTemplateManageSheet::refreshRow(const QUuid& id, Row& row) {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    const auto entry =
        std::find_if(state.templates.begin(), state.templates.end(),
                     [&id](const RuleTemplatesViewModel::TemplateEntry& e) { return e.id == id; });
    if (entry == state.templates.end())
        return;
    const bool renaming = m_renaming == id;
    static_cast<MiddleElidedText*>(row.name)->setFullText(entry->name);
    row.name->setVisible(!renaming);
    row.field->setVisible(renaming);
    const bool valid = isValidRuleTemplateName(row.field->text());
    row.message->setVisible(renaming && !valid);
    row.counts->setVerbatim(
        fillMessage(environmentText(this, Fr::text("%d protections · %d exclusions")), {},
                    {entry->protectionCount, entry->exclusionCount}));
    row.pencil->setVisible(!renaming);
    row.check->setVisible(renaming);
    row.check->setEnabled(valid && state.canEdit);
    const QString rename = environmentText(this, Fr::text("Renommer"));
    row.pencil->setToolTip(rename);
    row.pencil->setAccessibleName(rename);
    row.pencil->setIcon(
        symbolIcon(Symbol::pencil, designColor(DesignColor::primaryLabel, palette())));
    const QString exporting = environmentText(this, Fr::text("Exporter"));
    row.exportButton->setToolTip(exporting);
    row.exportButton->setAccessibleName(exporting);
    row.exportButton->setIcon(
        symbolIcon(Symbol::squareAndArrowUp, designColor(DesignColor::primaryLabel, palette())));
    row.field->setPlaceholderText(environmentText(this, Fr::text("Nom du modèle")));
    for (QWidget* control : {static_cast<QWidget*>(row.pencil), static_cast<QWidget*>(row.remove),
                             static_cast<QWidget*>(row.exportButton)})
        control->setEnabled(state.canEdit);
}

void RuleTemplateManageSheet::startRename(const QUuid& id) {
    const std::optional<RuleTemplate> found = m_viewModel.ruleTemplate(id);
    if (!found)
        return;
    const std::optional<QUuid> previous = m_renaming;
    m_renaming = id;
    Row& row = m_rows.at(id);
    row.field->setText(found->name);
    if (previous && previous != id)
        if (auto before = m_rows.find(*previous); before != m_rows.end())
            refreshRow(*previous, before->second);
    refreshRow(id, row);
    row.field->setFocus();
    row.field->selectAll();
}

void RuleTemplateManageSheet::commitRename() {
    if (!m_renaming)
        return;
    const QUuid id = *m_renaming;
    auto found = m_rows.find(id);
    if (found == m_rows.end())
        return;
    // A name the templates' rule refuses is not sent; the row stays in rename mode and says so.
    if (!isValidRuleTemplateName(found->second.field->text()))
        return;
    m_viewModel.rename(id, found->second.field->text());
    m_renaming.reset();
    refreshRow(id, found->second);
}

void RuleTemplateManageSheet::askDeletion(const QUuid& id) {
    const std::optional<RuleTemplate> found = m_viewModel.ruleTemplate(id);
    if (!found || !m_viewModel.state().canEdit)
        return;
    if (m_alert)
        m_alert->done(QDialog::Rejected);
    m_pendingDeletion = id;
    m_alert = new RuleAlert(
        this, QStringLiteral("deleteTemplate"),
        formatMessage(environmentText(this, Fr::text("Supprimer le modèle « %@ » ?")), found->name),
        environmentText(this, Fr::text("Aucun profil n’est modifié.")),
        environmentText(this, Fr::text("Supprimer")),
        [this] {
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

void RuleTemplateManageSheet::exportTemplate(const QUuid& id) {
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
    if (watched == m_listContent && event->type() == QEvent::LayoutRequest) {
        const bool handled = DeploymentSheet::eventFilter(watched, event);
        fitList();
        return handled;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            qobject_cast<QLineEdit*>(watched)) {
            // The field's Return is the rename's alone: it never reaches "Terminé".
            commitRename();
            return true;
        }
    }
    return DeploymentSheet::eventFilter(watched, event);
}

void RuleTemplateManageSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
