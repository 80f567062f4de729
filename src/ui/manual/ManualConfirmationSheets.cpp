// The deletion's and the transfer's confirmations.
#include "app/viewmodels/ManualSheetRules.h"
#include "app/viewmodels/ManualSheetsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/Symbol.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/manual/ManualSheet.h"
#include "ui/manual/ManualSheetParts.h"
#include "ui/manual/ManualSheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel::manualSheets {

namespace {

using Key = ManualDeletionPromptKey;

// A tinted rounded surface behind the transfer's list.
class TintedArea final : public QScrollArea {
public:
    TintedArea() {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(false);
    }

protected:
    // A scroll area's paint events are those of its viewport, so the painter has to open on the
    // viewport and not on the area itself. The colour is looked up from the palette at each paint,
    // so a theme change leaves no stored brush behind.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(designColor(DesignColor::quaternaryLabel, palette()), 0.3));
        painter.drawRoundedRect(QRectF(viewport()->rect()), 8, 8);
        QScrollArea::paintEvent(event);
    }
};

// Asks before a deletion and lists the plan's paths in groups. It works on its own copy of the
// request, so the paths on show and the id sent on confirming belong together even after the view
// model's state has moved on. The view model decides through mayConfirmDeletion whether the
// deleting buttons can be pressed.
class DeletionSheet final : public ManualSheet {
public:
    DeletionSheet(ManualSheetsViewModel& viewModel, ManualDeletionRequest request, QWidget* parent)
        : ManualSheet(QStringLiteral("manualDeletionConfirmation"), 735, 30, 18, viewModel, parent)
        , m_viewModel(viewModel)
        , m_request(std::move(request)) {
        // Taken from the member, since the request parameter has already been moved from in the
        // initialiser list.
        const ManualDeletionPlan& plan = m_request.plan;
        auto* header = new QHBoxLayout;
        header->addWidget(
            keyLabel(QStringLiteral("title"), Fr::text("Supprimer la sélection"), titleFont()), 1,
            Qt::AlignTop);
        auto* close = new ManualRoundButton(ManualGlyph::close, DesignColor::secondaryLabel,
                                            Fr::text("Fermer"), 35);
        close->setObjectName(QStringLiteral("close"));
        connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
        header->addWidget(close, 0, Qt::AlignTop);
        column()->addLayout(header);
        const bool localTarget = m_request.profile.connectionProtocol == RemoteProtocol::local;
        column()->addWidget(keyLabel(QStringLiteral("side"),
                                     deletionSideLabel(localTarget, plan.side), AppFont::headline(),
                                     DesignColor::systemRed));

        auto* area = new QScrollArea;
        area->setObjectName(QStringLiteral("sections"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumHeight(140);
        area->setMaximumHeight(410);
        auto* content = new QWidget;
        auto* sections = new QVBoxLayout(content);
        sections->setContentsMargins(0, 0, 0, 0);
        sections->setSpacing(16);
        sections->addWidget(keyLabel(
            QStringLiteral("explanation"),
            Fr::text("Les éléments sélectionnés seront supprimés, y compris le contenu des "
                     "dossiers."),
            AppFont::callout(), DesignColor::secondaryLabel));
        sections->addWidget(pathBox(QStringLiteral("selection"), plan.paths));
        // Each of the three optional groups appears only when its list has paths. A plan with
        // three selected paths, one of them protected and none internal or excluded, shows the
        // selection box, then the protected group, and two deleting buttons below.
        if (!plan.protectedPaths.isEmpty()) {
            sections->addLayout(sectionTitle(QStringLiteral("protectedTitle"),
                                             Symbol::exclamationmarkShield, Key::protectedFound,
                                             DesignColor::systemOrange));
            sections->addWidget(modelText(QStringLiteral("protectedExplanation"),
                                          Key::protectedExplanation, AppFont::callout(),
                                          DesignColor::primaryLabel));
            sections->addWidget(pathBox(QStringLiteral("protected"), plan.protectedPaths));
            sections->addWidget(modelText(QStringLiteral("choiceNote"), Key::choiceNote,
                                          AppFont::caption(), DesignColor::secondaryLabel));
        }
        if (!plan.mandatoryPreservedPaths.isEmpty()) {
            sections->addLayout(sectionTitle(QStringLiteral("internalTitle"), Symbol::lockFill,
                                             Key::internalKept, DesignColor::primaryLabel));
            sections->addWidget(pathBox(QStringLiteral("internal"), plan.mandatoryPreservedPaths));
            sections->addWidget(modelText(QStringLiteral("internalExplanation"),
                                          Key::internalExplanation, AppFont::caption(),
                                          DesignColor::secondaryLabel));
        }
        if (!plan.excludedPreservedPaths.isEmpty()) {
            sections->addLayout(sectionTitle(QStringLiteral("excludedTitle"), Symbol::nosign,
                                             Key::excludedKept, DesignColor::primaryLabel));
            sections->addWidget(pathBox(QStringLiteral("excluded"), plan.excludedPreservedPaths));
            sections->addWidget(modelText(QStringLiteral("excludedExplanation"),
                                          Key::excludedExplanation, AppFont::caption(),
                                          DesignColor::secondaryLabel));
        }
        sections->addStretch(1);
        // QScrollArea wants the content to have its layout before setWidget(), otherwise the
        // content stays invisible. The area owns the content from here on.
        area->setWidget(content);
        m_area = area;
        column()->addWidget(area);
        column()->addWidget(new DividerLine);

        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(12);
        // Without protected paths one button is enough, and it sends keepProtected as well. The
        // mode includeProtected comes only from the second button of the other branch, which is
        // shown only when the protected paths are listed above it.
        if (plan.protectedPaths.isEmpty()) {
            addButton(*buttons, QStringLiteral("delete"), Fr::text("Supprimer"),
                      ManualDeletionMode::keepProtected, std::nullopt);
        } else {
            addButton(*buttons, QStringLiteral("deleteExceptProtected"), QString(),
                      ManualDeletionMode::keepProtected, Key::deleteExceptProtected);
            addButton(*buttons, QStringLiteral("deleteProtectedToo"), QString(),
                      ManualDeletionMode::includeProtected, Key::deleteProtectedToo);
        }
        // Besides the corner's round button, a way out in words.
        QPushButton* cancel =
            makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
        buttons->addWidget(cancel, 0, Qt::AlignHCenter);
        column()->addLayout(buttons);
        // The signal tells of later changes only, so follow() is also called once for the present
        // state. It has to come after addButton(), which fills the list it runs through, and
        // fitArea() after the sections are complete.
        connect(&viewModel, &ViewModel::changed, this, [this] { follow(); });
        follow();
        fitArea();
    }

protected:
    void cancelled() override {
        // The screen's closing handler cancels the deletion while it is still this one.
    }
    void resizeEvent(QResizeEvent* event) override {
        ManualSheet::resizeEvent(event);
        fitArea();
    }

private:
    // The sections' area is as high as they are, within 140…410.
    void fitArea() {
        if (!m_area || !m_area->widget())
            return;
        // 735 and twice 30 are the numbers given to the base class in the constructor, which
        // leaves 675 for the content; both places have to change together.
        const int width = 735 - 60;
        QWidget* content = m_area->widget();
        // Wrapped text gets taller as it gets narrower, so the height is asked for at this width;
        // the size hint serves only a content whose height does not depend on its width.
        const int wanted = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                        : content->sizeHint().height();
        // A wanted height of 90 becomes 140, 300 stays 300, and 700 becomes 410 with the rest
        // reached by scrolling.
        m_area->setFixedHeight(std::clamp(wanted, 140, 410));
    }
    // Makes a box that turns each path into its full form through a callback. The callback can run
    // after this method has returned, so it owns copies of the side and the profile and holds the
    // view model by a QPointer; once the view model is gone, the path is shown as it was given.
    ManualPathBox* pathBox(const QString& name, const QStringList& paths) {
        // Each path spelt out as its piece goes in; one copy of the profile for them all.
        auto* box = new ManualPathBox(
            paths,
            [viewModel = QPointer<ManualSheetsViewModel>(&m_viewModel), side = m_request.plan.side,
             profile = std::optional<SyncProfile>(m_request.profile)](const QString& path) {
                return viewModel ? viewModel->fullPath(path, side, profile) : path;
            });
        box->setObjectName(name);
        box->setMaximumHeight(410);
        setAppFont(box, AppFont::callout().withDesign(FontDesign::monospaced));
        return box;
    }
    // The primary colour is left to the label's own default, so only other colours are set. The
    // callback given to reword() asks for the language each time it runs and not once at building,
    // so the text it sets fits the language of that moment.
    QLabel* modelText(const QString& name, Key key, const AppFont& font, DesignColor colour) {
        QLabel* label = makePlainLabel(name, this, true);
        setAppFont(label, font);
        if (colour != DesignColor::primaryLabel)
            setTextColour(label, colour);
        // The model's own table, in the sheet's language.
        reword([this, label, key] {
            label->setText(ManualSheetsViewModel::deletionText(environmentLanguage(this), key));
        });
        return label;
    }
    QHBoxLayout* sectionTitle(const QString& name, Symbol symbol, Key key, DesignColor colour) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(new SymbolIcon(symbol, colour, QSize(16, 16)));
        row->addWidget(modelText(name, key, AppFont::headline(), colour), 1);
        return row;
    }
    // A given modelLabel wins over label. Each button is also put in m_buttons, so that follow()
    // can enable and disable it; one added after the last follow() would keep its initial state
    // until the view model's next change.
    void addButton(QVBoxLayout& buttons, const QString& name, const QString& label,
                   ManualDeletionMode mode, std::optional<Key> modelLabel) {
        auto* button = new ManualActionButton(
            ManualGlyph::trash, DesignColor::systemRed,
            modelLabel ? ManualSheetsViewModel::deletionText(environmentLanguage(this), *modelLabel)
                       : label,
            true);
        button->setObjectName(name);
        const QUuid id = m_request.id;
        connect(button, &QAbstractButton::clicked, this,
                [this, id, mode] { m_viewModel.confirmDeletion(id, mode); });
        buttons.addWidget(button, 0, Qt::AlignHCenter);
        m_buttons.append(button);
    }
    // The permission is asked for this request's id, and not for whichever deletion is pending.
    // The cancel button is not in the list, so leaving stays possible while deleting is not.
    void follow() {
        const bool may = m_viewModel.mayConfirmDeletion(m_request.id);
        for (QAbstractButton* button : m_buttons)
            button->setEnabled(may);
    }

    ManualSheetsViewModel& m_viewModel;
    ManualDeletionRequest m_request;
    QScrollArea* m_area = nullptr;
    QList<QAbstractButton*> m_buttons;
};

// Shows where a transfer goes and which items it takes, all built once in the constructor from the
// copied request and the state of that moment. It does not listen to the view model itself; when
// the request is withdrawn or replaced, the screen closes this sheet and, for a replacement, opens
// another.
class TransferSheet final : public ManualSheet {
public:
    TransferSheet(ManualSheetsViewModel& viewModel, ManualTransferRequest request, QWidget* parent)
        : ManualSheet(QStringLiteral("manualTransferConfirmation"), 490, 24, 16, viewModel, parent)
        , m_viewModel(viewModel)
        , m_request(std::move(request)) {
        column()->addWidget(
            keyLabel(QStringLiteral("title"), Fr::text("Confirmer le transfert"), titleFont()));
        const Route route = routeLabels(m_request, viewModel.state().isLocalTarget);
        auto* routeRow = new QHBoxLayout;
        routeRow->addWidget(keyLabel(QStringLiteral("origin"), route.origin, AppFont::headline(),
                                     DesignColor::systemBlue));
        routeRow->addWidget(keyLabel(QStringLiteral("arrow"), QStringLiteral("→"),
                                     AppFont::headline(), DesignColor::systemBlue, false));
        routeRow->addWidget(keyLabel(QStringLiteral("destination"), route.destination,
                                     AppFont::headline(), DesignColor::systemBlue));
        routeRow->addStretch(1);
        column()->addLayout(routeRow);
        // With relative paths kept, an item such as css/site.css goes to css/site.css below the
        // destination folder, so no single folder would describe the result. Otherwise the items
        // go into one folder, and that folder is shown underneath.
        column()->addWidget(keyLabel(
            QStringLiteral("explanation"),
            m_request.preserveRelativePaths
                ? Fr::text("Chaque élément sera transféré au même emplacement relatif dans le "
                           "dossier de destination.")
                : Fr::text("Les éléments seront transférés dans le dossier de destination "
                           "ci-dessous."),
            AppFont::callout(), DesignColor::secondaryLabel));
        if (!m_request.preserveRelativePaths) {
            // Wrapped inside a name too long for a line, as folder names on servers can be.
            auto* folder = new WrappedPlainText(this);
            folder->setObjectName(QStringLiteral("destinationFolder"));
            setAppFont(folder, AppFont::caption().withDesign(FontDesign::monospaced));
            folder->setText(destinationFolder(m_request, viewModel.state().profile));
            column()->addWidget(folder);
        }
        const QStringList items = transferItems(m_request);
        auto* list = new TintedArea;
        list->setObjectName(QStringLiteral("items"));
        auto* content = new QWidget;
        content->setAutoFillBackground(false);
        auto* rows = new QVBoxLayout(content);
        // One item fits the list's least height.
        rows->setContentsMargins(12, 10, 12, 10);
        rows->setSpacing(7);
        for (const QString& item : items) {
            QLabel* line = makePlainLabel(QStringLiteral("item"), content, true);
            setAppFont(line, AppFont::callout().withDesign(FontDesign::monospaced));
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            line->setText(item);
            rows->addWidget(line);
        }
        rows->addStretch(1);
        list->setWidget(content);
        // The height follows from the number of items, not from measured rows; what does not fit
        // is reached by scrolling. Qt wants whole pixels, so a result of 123.5 is rounded to 124.
        list->setFixedHeight(int(std::lround(transferListHeight(items.size()))));
        column()->addWidget(list);

        // In words, the way of the transfer beside "Transférer".
        QPushButton* confirm =
            makeButton(QStringLiteral("confirm"), SheetButton::prominent, Fr::text("Transférer"));
        confirm->setIcon(glyphIcon(m_request.from == ManualPaneSide::remote ? ManualGlyph::download
                                                                            : ManualGlyph::upload,
                                   designColor(DesignColor::bubbleText, false)));
        const QUuid id = m_request.id;
        connect(confirm, &QAbstractButton::clicked, this,
                [this, id] { m_viewModel.confirmTransfer(id); });
        column()->addLayout(choiceRow(confirm));
    }

private:
    ManualSheetsViewModel& m_viewModel;
    ManualTransferRequest m_request;
};

} // namespace

// Returns null when no deletion is pending, which ManualDeploymentView::present() takes as nothing
// to open. The sheet receives a copy of the request, so the reference into the view model's state
// is not kept beyond this call.
QDialog* deletionSheet(ManualSheetsViewModel& viewModel, QWidget* window) {
    const std::optional<ManualDeletionRequest>& request = viewModel.state().pendingDeletion;
    if (!request)
        return nullptr;
    return new DeletionSheet(viewModel, *request, window);
}

// Null without a pending transfer, as above. The request is read from the view model's current
// state, so the caller has to refresh that state first, as makeOwnSheet() does.
QDialog* transferSheet(ManualSheetsViewModel& viewModel, QWidget* window) {
    const std::optional<ManualTransferRequest>& request = viewModel.state().pendingTransfer;
    if (!request)
        return nullptr;
    return new TransferSheet(viewModel, *request, window);
}

} // namespace vistrel::manualSheets
