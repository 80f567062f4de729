/*
 * Draws the button that opens the rule templates menu and runs what its entries ask for. The menu
 * is rebuilt from the view model's state each time it is about to show, and again if that state
 * changes while it is open. Entries that need a dialog go through present(), which keeps one sheet
 * at a time and remembers it in m_sheet and m_presented; import and export run as coroutines that
 * may outlast the button. follow() reacts to the view model and closes the sheet when the profile
 * changes.
 */
#include "ui/rules/RuleTemplatesMenu.h"

#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ManualIcon.h"
#include "ui/rules/RuleChangeBanner.h"
#include "ui/rules/RuleRemovalSheet.h"
#include "ui/rules/RuleTemplateApplySheet.h"
#include "ui/rules/RuleTemplateManageSheet.h"
#include "ui/rules/RuleTemplateSaveSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int iconSide = 18; // 18.2 points, drawn on whole pixels
constexpr int spacing = 6;
constexpr int padding = 10;
constexpr int buttonHeight = 35;
constexpr int chevronSide = 9;
constexpr qreal cornerRadius = 9;

using Item = RuleTemplatesViewModel::MenuItem;

} // namespace

RuleTemplatesMenu::RuleTemplatesMenu(RuleTemplatesViewModel& viewModel, QWidget* parent)
    : QToolButton(parent)
    , m_viewModel(viewModel)
    , m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("ruleTemplatesMenu"));
    m_menu->setObjectName(QStringLiteral("ruleTemplatesEntries"));
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAppFont(this, AppFont::caption().weighted(QFont::Medium));
    connect(m_menu, &QMenu::aboutToShow, this, &RuleTemplatesMenu::rebuildMenu);
    connect(&m_viewModel, &ViewModel::changed, this, &RuleTemplatesMenu::follow);
    // Recorded before the first follow(), so the starting profile is not taken for a change of
    // profile.
    m_profileID = m_viewModel.state().profileID;
    follow();
}

// The sheet's parent is the window, not this button, so it would otherwise stay open after the
// button is gone.
RuleTemplatesMenu::~RuleTemplatesMenu() {
    closeSheet();
}

QString RuleTemplatesMenu::title() const {
    return environmentText(this, Fr::text("Règles"));
}

void RuleTemplatesMenu::follow() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    // Another profile: nothing a sheet holds is for it.
    if (state.profileID != m_profileID) {
        m_profileID = state.profileID;
        closeSheet();
    }
    setEnabled(state.canEdit);
    const QString tip = environmentText(this, Fr::text("Modèles de règles"));
    setToolTip(tip);
    setAccessibleName(title());
    setAccessibleDescription(tip);
    // An open menu does not emit aboutToShow again, so it has to be rebuilt here to show the new
    // state.
    if (m_menu->isVisible())
        rebuildMenu();
    updateGeometry();
    update();
}

// Clearing deletes the actions the menu owns along with their connections, so rebuilding does not
// pile up handlers.
void RuleTemplatesMenu::rebuildMenu() {
    m_menu->clear();
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    for (const Item& item : RuleTemplatesViewModel::menuItems(state)) {
        if (item.kind == Item::Kind::divider) {
            m_menu->addSeparator();
            continue;
        }
        // Template and suggestion entries carry their final text; the others carry a French key
        // that still has to be translated.
        const bool worded =
            item.kind == Item::Kind::applyTemplate || item.kind == Item::Kind::applySuggestion;
        QAction* action = m_menu->addAction(worded ? item.text : environmentText(this, item.text));
        action->setEnabled(item.enabled);
        if (item.kind == Item::Kind::header) {
            // A disabled title: sections drawn by the style lose their text on some themes.
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
            continue;
        }
        switch (item.kind) {
        case Item::Kind::applyTemplate: {
            // Copied into the closure, since the click comes after this loop has ended. The
            // template is looked up again at that moment, and nothing opens if it no longer
            // exists.
            const QUuid id = *item.templateID;
            connect(action, &QAction::triggered, this, [this, id] {
                if (std::optional<RuleTemplate> chosen = m_viewModel.ruleTemplate(id))
                    present(RuleTemplateSheet::apply(std::move(*chosen), false));
            });
            break;
        }
        case Item::Kind::applySuggestion: {
            const RuleTemplateSuggestion which = *item.suggestion;
            connect(action, &QAction::triggered, this, [this, which] {
                present(RuleTemplateSheet::apply(m_viewModel.suggestion(which), false));
            });
            break;
        }
        case Item::Kind::save:
            connect(action, &QAction::triggered, this, [this] {
                present(RuleTemplateSheet{RuleTemplateSheet::Kind::save, {}, false});
            });
            break;
        case Item::Kind::manage:
            connect(action, &QAction::triggered, this, [this] {
                present(RuleTemplateSheet{RuleTemplateSheet::Kind::manage, {}, false});
            });
            break;
        case Item::Kind::import:
            connect(action, &QAction::triggered, this, &RuleTemplatesMenu::importFile);
            break;
        case Item::Kind::exportRules:
            connect(action, &QAction::triggered, this, &RuleTemplatesMenu::exportProfileRules);
            break;
        case Item::Kind::remove:
            connect(action, &QAction::triggered, this, [this] {
                present(RuleTemplateSheet{RuleTemplateSheet::Kind::remove, {}, false});
            });
            break;
        // Both kinds have already left the loop body through continue; they are listed to keep the
        // switch complete.
        case Item::Kind::header:
        case Item::Kind::divider:
            break;
        }
    }
}

std::optional<QString> RuleTemplatesMenu::sheetID() const {
    if (!m_sheet || !m_presented)
        return std::nullopt;
    return m_presented->id();
}

// Opens a sheet in place of the current one. Editing is checked again here because an import may
// arrive long after its menu entry was chosen. An apply sheet must carry its template, which is
// dereferenced below.
void RuleTemplatesMenu::present(RuleTemplateSheet sheet) {
    if (!m_viewModel.state().canEdit)
        return;
    // Asking for the sheet that is already open leaves it alone, so what was typed in it is kept.
    if (m_sheet && m_presented && m_presented->id() == sheet.id())
        return;
    closeSheet();
    QWidget* host = window();
    QDialog* made = nullptr;
    switch (sheet.kind) {
    case RuleTemplateSheet::Kind::apply:
        made = new RuleTemplateApplySheet(m_viewModel, *sheet.ruleTemplate, sheet.replacing, host);
        break;
    case RuleTemplateSheet::Kind::save:
        made = new RuleTemplateSaveSheet(m_viewModel, host);
        break;
    case RuleTemplateSheet::Kind::manage:
        made = new RuleTemplateManageSheet(m_viewModel, host);
        break;
    case RuleTemplateSheet::Kind::remove:
        made = new RuleRemovalSheet(m_viewModel, host);
        break;
    }
    // Moved only now, after the switch has read the template and the replacing flag from it.
    m_presented = std::move(sheet);
    m_sheet = made;
    connect(made, &QDialog::finished, this, [this, made] {
        // Clears the record only for the sheet it still names, so an older dialog finishing cannot
        // erase a newer one.
        if (m_sheet == made) {
            m_sheet = nullptr;
            m_presented.reset();
        }
    });
    // open() returns at once instead of waiting for an answer, which is why the cleanup hangs on
    // finished.
    made->open();
}

// done() emits finished, whose handler already clears both members; clearing them again here also
// covers the case where no sheet was open.
void RuleTemplatesMenu::closeSheet() {
    if (m_sheet)
        m_sheet->done(QDialog::Rejected);
    m_sheet = nullptr;
    m_presented.reset();
}

// The coroutine holds guarded pointers instead of this, because the button or the view model may
// be destroyed before it resumes. An import that yields no template opens nothing.
void RuleTemplatesMenu::importFile() {
    if (!m_viewModel.state().canEdit)
        return;
    const QPointer<RuleTemplatesMenu> self(this);
    const QPointer<RuleTemplatesViewModel> viewModel(&m_viewModel);
    auto importing = [self, viewModel](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto reading = viewModel->importFile();
        std::optional<RuleTemplate> imported = co_await reading;
        // The page may have gone while the dialog was open or the file was read.
        if (self && imported)
            self->present(RuleTemplateSheet::apply(std::move(*imported), false));
    };
    TaskHandle::start(std::move(importing));
}

void RuleTemplatesMenu::exportProfileRules() {
    if (!m_viewModel.state().canEdit)
        return;
    // Nothing in the button changes after an export, so the view model is the one object to guard.
    const QPointer<RuleTemplatesViewModel> viewModel(&m_viewModel);
    auto exporting = [viewModel](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto writing = viewModel->exportProfileRules();
        co_await writing;
    };
    TaskHandle::start(std::move(exporting));
}

// The fixed parts add up to 10 + 18 + 6 + 6 + 9 + 10 = 59, so a title 40 wide gives 99.
// paintEvent() places its parts with the same constants, and the two must change together.
QSize RuleTemplatesMenu::sizeHint() const {
    const QFontMetrics metrics(font());
    const int width = padding + iconSide + spacing + metrics.horizontalAdvance(title()) + spacing +
                      chevronSide + padding;
    return {width, std::max(buttonHeight, metrics.height())};
}

void RuleTemplatesMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? (isDown() ? 0.75 : 1.0) : 0.45);
    const QColor blue = designColor(DesignColor::systemBlue, palette());
    // The stronger tint stays while the menu is open, even once the pointer has moved off the
    // button.
    const bool hovered = isEnabled() && (underMouse() || isDown() || m_menu->isVisible());
    QPainterPath shape;
    // Inset by half a pixel so that the thin outline is not cut off at the widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(blue, hovered ? 0.18 : 0.09));
    painter.setPen(QPen(withOpacity(blue, hovered ? 0.3 : 0.15), 0.5));
    painter.drawPath(shape);
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(blue, 0.6), 1.5));
        painter.drawPath(shape);
    }
    const qreal middle = height() / 2.0;
    ManualIcon::paint(painter, ManualGlyph::layers,
                      QRectF(padding, middle - iconSide / 2.0, iconSide, iconSide), blue);
    const QFontMetrics metrics(font());
    const int textLeft = padding + iconSide + spacing;
    const int textWidth = metrics.horizontalAdvance(title());
    painter.setPen(blue);
    painter.setFont(font());
    painter.drawText(QRect(textLeft, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     title());
    // With a title 40 wide the text starts at 34 and the chevron at 34 + 40 + 6 = 80, leaving the
    // padding of 10 after its 9.
    rowPainting::drawSymbol(painter, Symbol::chevronDown, blue,
                            QRect(textLeft + textWidth + spacing, 0, chevronSide, height()),
                            chevronSide, this);
}

// The title's width depends on language and font, and follow() ends by asking the layout for a new
// size.
void RuleTemplatesMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange)
        follow();
    QToolButton::changeEvent(event);
}

// The tint depends on underMouse(), so entering and leaving each ask for a repaint.
void RuleTemplatesMenu::enterEvent(QEnterEvent* event) {
    update();
    QToolButton::enterEvent(event);
}

void RuleTemplatesMenu::leaveEvent(QEvent* event) {
    update();
    QToolButton::leaveEvent(event);
}

// Both widgets are created without a parent and get one from the layout they are added to. They
// keep referring to the view model, so it has to outlive them.
void placeRuleTemplates(RuleTemplatesViewModel& viewModel, ProfilePage page,
                        QVBoxLayout* bannerSlot, QHBoxLayout* templatesSlot) {
    bannerSlot->addWidget(new RuleChangeBanner(viewModel, page));
    templatesSlot->addWidget(new RuleTemplatesMenu(viewModel));
}

} // namespace vistrel
