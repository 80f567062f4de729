/*
 * Shows waiting conflicts as a column of blocks, each with a path and two buttons, and hands the
 * choices to the view model. A click leaves its block as `chosen` with the path and reaches
 * `settleConflict`; the block itself goes only when the conflicts model signals a change and
 * `followRows` compares paths again. Texts and the enabled state are set in `refresh`, drawn icons
 * and the title's colour in `recolour`.
 */
#include "ui/deployment/RemoteChangeCard.h"

#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "app/viewmodels/RemoteConflictsModel.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/Card.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

// The texts of a server and of a local target folder.
struct ConflictWording {
    QString title;
    QString explanation;
    QString keep;
    QString replace;
};

// The fields are filled in the order they are declared. All four are strings, so a swapped pair
// would still compile and put the wrong words on a button.
ConflictWording conflictWording(bool isLocalTarget) {
    if (isLocalTarget)
        return {Fr::text("Modifications détectées dans le dossier local cible"),
                Fr::text("Choisissez les versions à conserver avant de poursuivre. Conserver la "
                         "version de la cible ignore ce fichier pour ce transfert, sans le "
                         "recopier dans le dossier local source."),
                Fr::text("Conserver la version de la cible"),
                Fr::text("Remplacer par la version de la source")};
    return {Fr::text("Modifications détectées sur le serveur"),
            Fr::text("Choisissez les versions à conserver avant de poursuivre. Conserver la "
                     "version distante ignore ce fichier pour ce transfert, sans le télécharger."),
            Fr::text("Conserver la version distante"), Fr::text("Remplacer par la version locale")};
}

QPushButton* choiceButton(const QString& name) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    setNativeButtonVariant(button, NativeButtonVariant::standard);
    // In a dialog, a push button is an automatic default unless told otherwise, and Enter could
    // then press a choice nobody aimed at.
    button->setAutoDefault(false);
    return button;
}

} // namespace

RemoteChangeBlock::RemoteChangeBlock(QWidget* parent)
    : QWidget(parent)
    , m_path(new WrappedPlainText)
    , m_keep(choiceButton(QStringLiteral("keepRemote")))
    , m_replace(choiceButton(QStringLiteral("replaceWithLocal")))
    , m_choices(new FittingRow(6, 6))
    , m_divider(new QFrame) {
    setObjectName(QStringLiteral("remoteChangeBlock"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(8);
    m_path->setObjectName(QStringLiteral("conflictPath"));
    setAppFont(m_path, AppFont::callout().withDesign(FontDesign::monospaced));
    stack->addWidget(m_path);
    m_choices->addPart(m_keep);
    m_choices->addPart(m_replace);
    m_choices->addRowSpace(0);
    stack->addWidget(m_choices);
    layout->addLayout(stack);
    m_divider->setFrameShape(QFrame::HLine);
    m_divider->setFrameShadow(QFrame::Plain);
    m_divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(m_divider);
    // The path is read at the time of the click, so it is the one last given to `setPath`. The
    // flag is false to keep the destination's version and true to replace it.
    connect(m_keep, &QPushButton::clicked, this, [this] { Q_EMIT chosen(m_relativePath, false); });
    connect(m_replace, &QPushButton::clicked, this,
            [this] { Q_EMIT chosen(m_relativePath, true); });
    // The replacing choice tinted orange, as its consequence deserves.
    setNativeButtonTint(m_replace, DesignColor::systemOrange);
}

void RemoteChangeBlock::setPath(const QString& relativePath) {
    // This string is the block's identity as well as its text: the card matches it against the
    // model's paths and sends it back with the choice.
    m_relativePath = relativePath;
    m_path->setText(relativePath);
    m_path->setAccessibleName(relativePath);
    // Thirty blocks offer the same two words: a reader hears which file each is for.
    m_keep->setAccessibleDescription(relativePath);
    m_replace->setAccessibleDescription(relativePath);
}

// A new block's buttons are blank until this is called, which is why the card refreshes after
// creating one.
void RemoteChangeBlock::setChoiceTitles(const QString& keep, const QString& replace) {
    m_keep->setText(keep);
    m_replace->setText(replace);
}

// Members are initialised in the order they are declared, so `m_menu` must stay above the two
// actions it creates. The view model and its conflicts are held by reference and have to outlive
// the card.
RemoteChangeCard::RemoteChangeCard(DeploymentViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_conflicts(viewModel.conflicts())
    , m_icon(new QLabel)
    , m_title(makePlainLabel(QStringLiteral("remoteChangeTitle"), nullptr, true))
    , m_explanation(new SecondaryLabel)
    , m_applyToAll(new QPushButton)
    , m_menu(new QMenu(this))
    , m_keepAll(m_menu->addAction(QString()))
    , m_replaceAll(m_menu->addAction(QString()))
    , m_blockList(new QWidget) {
    setObjectName(QStringLiteral("remoteChangeCard"));
    QVBoxLayout* column = addCardColumn(this, 12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_icon->setAccessibleName(QString());
    header->addWidget(m_icon, 0, Qt::AlignTop);
    setAppFont(m_title, AppFont::fixed(15, QFont::DemiBold));
    header->addWidget(m_title, 1);
    column->addLayout(header);

    m_explanation->setObjectName(QStringLiteral("remoteChangeExplanation"));
    m_explanation->setTextFormat(Qt::PlainText);
    m_explanation->setWordWrap(true);
    setAppFont(m_explanation, AppFont::callout());
    column->addWidget(m_explanation);

    m_applyToAll->setObjectName(QStringLiteral("applyToAll"));
    setNativeButtonVariant(m_applyToAll, NativeButtonVariant::standard);
    m_applyToAll->setAutoDefault(false);
    m_applyToAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The menu's chevron after the title, as a menu button shows it.
    m_applyToAll->setLayoutDirection(Qt::RightToLeft);
    // Qt mirrors an item's alignment by the direction of the widget itself, and this button was
    // just set right to left. Without `AlignAbsolute`, `AlignLeft` would place it at the right
    // edge.
    column->addWidget(m_applyToAll, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    // Popped up rather than run: a menu of the button's own would wait in an event loop of
    // its own while the transfer's work goes on.
    connect(m_applyToAll, &QPushButton::clicked, this, [this] {
        m_menu->popup(m_applyToAll->mapToGlobal(QPoint(0, m_applyToAll->height())));
    });
    connect(m_keepAll, &QAction::triggered, this,
            [this] { m_viewModel.settleAllConflicts(false); });
    connect(m_replaceAll, &QAction::triggered, this,
            [this] { m_viewModel.settleAllConflicts(true); });

    m_blockList->setObjectName(QStringLiteral("remoteChangeBlocks"));
    auto* blocks = new QVBoxLayout(m_blockList);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);
    column->addWidget(m_blockList);

    // Rows leave as they are settled and come with a new plan; each is one signal.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_conflicts, changed, this, &RemoteChangeCard::followRows);
    connect(&m_conflicts, &QAbstractItemModel::modelReset, this, &RemoteChangeCard::followRows);
    connect(&m_viewModel, &ViewModel::changed, this, &RemoteChangeCard::refresh);
    // The model may hold rows already, so they are read once here. `followRows` refreshes only
    // when it creates a block; the call after it gives the card its texts when there are none.
    followRows();
    refresh();
    recolour();
}

// Takes over the block of each path still listed, creates the missing ones and drops the rest.
// With blocks a, b, c and rows b, c, d, the blocks of b and c are reused, d gets a new one and a
// goes. Reuse keeps a button's focus and state out of the way of changes to other rows.
void RemoteChangeCard::followRows() {
    const int listed = std::min(m_conflicts.rowCount(), listedBlocks);
    std::vector<RemoteChangeBlock*> next;
    next.reserve(std::size_t(listed));
    bool created = false;
    for (int row = 0; row < listed; ++row) {
        const QString path = m_conflicts.index(row).data(RelativePathRole).toString();
        auto kept =
            std::find_if(m_blocks.begin(), m_blocks.end(), [&](const RemoteChangeBlock* block) {
                // Entries already taken are null, so the pointer is tested before its path is
                // read.
                return block != nullptr && block->path() == path;
            });
        RemoteChangeBlock* block = nullptr;
        if (kept != m_blocks.end()) {
            // Taking a block clears its old place, so whatever is not null after the loop belongs
            // to a path no longer listed.
            block = *kept;
            *kept = nullptr;
        } else {
            block = new RemoteChangeBlock(m_blockList);
            block->setPath(path);
            // The path is sent rather than the row, since row numbers shift as other conflicts are
            // settled.
            connect(block, &RemoteChangeBlock::chosen, this,
                    [this](const QString& relativePath, bool replaceWithLocal) {
                        m_viewModel.settleConflict(relativePath, replaceWithLocal);
                    });
            created = true;
        }
        next.push_back(block);
    }
    // The cast holds because the constructor gives `m_blockList` a `QVBoxLayout`.
    auto* layout = static_cast<QVBoxLayout*>(m_blockList->layout());
    // Later: the block settled may be the one whose button is still sending its click.
    for (RemoteChangeBlock* gone : m_blocks) {
        if (gone == nullptr)
            continue;
        // Deletion waits for the event loop, so the block leaves the layout and the screen now
        // instead of lingering until then.
        layout->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    // The old vector now holds nulls and blocks about to be deleted, so it must be replaced before
    // `refresh` walks it.
    m_blocks = std::move(next);
    // Taking every block out and adding them all again puts the layout in row order. Otherwise a
    // new block for the first row would land below the reused ones. For a new block, not yet in
    // the layout, the removal does nothing.
    for (RemoteChangeBlock* block : m_blocks)
        layout->removeWidget(block);
    for (RemoteChangeBlock* block : m_blocks)
        layout->addWidget(block);
    if (created)
        refresh();
    // A widget without a parent would open as a window of its own, so the card shows itself only
    // inside one. `isHidden` looks at the card's own flag, not at whether a parent happens to be
    // out of sight.
    if (m_blocks.empty())
        hide();
    else if (isHidden() && parentWidget() != nullptr)
        show();
}

void RemoteChangeCard::refresh() {
    const DeploymentViewModel::State& state = m_viewModel.state();
    // Chosen afresh on each call, as the destination kind and the language can both have changed.
    // The menu's actions and the blocks' buttons share the same two texts.
    const ConflictWording wording = conflictWording(state.isLocalTarget);
    m_title->setText(environmentText(this, wording.title));
    m_explanation->setText(environmentText(this, wording.explanation));
    m_applyToAll->setText(environmentText(this, Fr::text("Appliquer à tous les éléments")));
    m_applyToAll->setEnabled(state.canSettleAllConflicts);
    const QString keep = environmentText(this, wording.keep);
    const QString replace = environmentText(this, wording.replace);
    m_keepAll->setText(keep);
    m_replaceAll->setText(replace);
    for (RemoteChangeBlock* block : m_blocks)
        block->setChoiceTitles(keep, replace);
}

void RemoteChangeCard::recolour() {
    const QColor orange = designColor(DesignColor::systemOrange, palette());
    // The icon grows with the text: at a scale of 1.2 its side is 18 instead of 15.
    const int side = qRound(15 * textSizeScale(environmentTextSize(this)));
    m_icon->setPixmap(symbolPixmap(Symbol::exclamationmarkArrowTriangle2Circlepath, orange,
                                   QSize(side, side), devicePixelRatioF()));
    setTextColour(m_title, DesignColor::warningText);
    // The card's own look: the button's palette follows only after this change reaches it.
    m_applyToAll->setIcon(symbolIcon(Symbol::chevronDown, palette().color(QPalette::ButtonText)));
}

void RemoteChangeCard::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::LocaleChange:
        refresh();
        break;
    // A drawn pixmap keeps the colour and size it was made with, so a new palette or font means
    // drawing it again.
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        recolour();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace vistrel
