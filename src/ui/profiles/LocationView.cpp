// The folders page: its layout, the columns it fills from the two view models, the paths typed
// in place, the last connection test's error, and the scroll to a column the model asks to be
// found.
#include "ui/profiles/LocationView.h"

#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "core/TaskHandle.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/PathColumnsBox.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/PageColumn.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/sync/CloudBanners.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace vistrel {

namespace {

constexpr int locationPageSpacing = 18;
constexpr int editorMinimumWidth = 100;
constexpr int editorHeight = 24;

} // namespace

// What a folder column shows: its path on one line, cut in the middle, or, while the path is
// typed in place, the editor standing in for it.
class FolderPathContent final : public QWidget {
public:
    FolderPathContent()
        : m_label(new MiddleElidedLabel) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        m_label->setObjectName(QStringLiteral("folderPath"));
        setAppFont(m_label, AppFont::body());
        row->addWidget(m_label);
    }

    MiddleElidedLabel* label() const { return m_label; }
    EditableDeploymentPathField* editor() const { return m_editor; }

    // `shown`: the path, or the words for a folder not chosen; `help` says how to change it.
    void showPath(const QString& shown, const QString& help) {
        m_label->setFullText(shown);
        m_label->setToolTip(help);
        m_label->setAccessibleName(shown);
    }

    EditableDeploymentPathField* startEditing(const QString& text) {
        m_editor = new EditableDeploymentPathField(text, this);
        m_editor->setMinimumWidth(editorMinimumWidth);
        // 24 points, or what the field needs at a larger text size.
        m_editor->setFixedHeight(std::max(editorHeight, m_editor->minimumSizeHint().height()));
        layout()->addWidget(m_editor);
        m_label->hide();
        return m_editor;
    }

    // The editor goes without a word: whatever it does as it goes reaches no one.
    void stopEditing() {
        EditableDeploymentPathField* editor = std::exchange(m_editor, nullptr);
        if (editor == nullptr)
            return;
        // Its own signals only: a wider disconnect would also cut what Qt itself follows of the
        // field (the accessibility cache forgets an object on its `destroyed`), leaving a
        // dangling entry for the next widget made at the same address.
        disconnect(editor, &EditableDeploymentPathField::textWritten, nullptr, nullptr);
        disconnect(editor, &EditableDeploymentPathField::committed, nullptr, nullptr);
        disconnect(editor, &EditableDeploymentPathField::cancelled, nullptr, nullptr);
        m_label->show();
        editor->hide();
        editor->deleteLater();
    }

private:
    MiddleElidedLabel* m_label;
    EditableDeploymentPathField* m_editor = nullptr;
};

LocationView::LocationView(ProfileEditorViewModel& viewModel, DeploymentPathsViewModel& paths,
                           QWidget* parent, CloudBannersViewModel* cloudBanners)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_paths(paths) {
    const PageColumn page = makePageColumn(this, QStringLiteral("locationViewContent"));
    m_scroll = page.scroll;
    QVBoxLayout* column = page.column;
    m_header = new ProfilePageHeader({folderColumnTexts(false).help});
    column->addWidget(m_header);
    m_cloudFinishSlot = new ScreenSlot(QStringLiteral("cloudProfileFinishSlot"));
    column->addWidget(m_cloudFinishSlot);
    if (cloudBanners)
        m_cloudFinishSlot->slotLayout()->addWidget(
            new CloudProfileFinishBanner(*cloudBanners, false));
    m_error = ConnectionErrorCard::make();
    column->addWidget(m_error.card);

    m_sourcePlace.content = new FolderPathContent;
    m_source = makeColumn(m_sourcePlace.content, "sourceColumn");
    m_sourcePlace.column = m_source;
    m_remotePlace.content = new FolderPathContent;
    m_remote = makeColumn(m_remotePlace.content, "remoteColumn");
    m_remotePlace.column = m_remote;
    m_remotePlace.remote = true;
    m_targetContent = new FolderPathContent;
    m_target = makeColumn(m_targetContent, "targetColumn");
    // The flash of a column reaches 6 points beyond it: the box keeps that room free.
    m_columns = new PathColumnsBox(m_source, {m_remote, m_target},
                                   {.rowFrom = folderColumnsRowWidth,
                                    .stackSpacing = locationPageSpacing,
                                    .rowDividerHeight = 0,
                                    .inset = HighlightFlash::outset});
    m_columns->setObjectName(QStringLiteral("folderColumns"));
    auto* cardContent = new QWidget;
    auto* cardColumn = new QVBoxLayout(cardContent);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addWidget(m_columns);
    m_card = new Card(cardContent);
    m_card->setObjectName(QStringLiteral("foldersCard"));
    column->addWidget(m_card);
    m_footnote = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    m_footnote->setObjectName(QStringLiteral("footnote"));
    column->addWidget(m_footnote);
    column->addStretch(1);

    m_sourceFlash = new HighlightFlash(m_source, DesignColor::systemOrange, m_viewModel.clock());
    m_targetFlash = new HighlightFlash(m_target, DesignColor::systemOrange, m_viewModel.clock());

    m_scrollAnimation = new QVariantAnimation(this);
    m_scrollAnimation->setDuration(scrollMilliseconds);
    m_scrollAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(
        m_scrollAnimation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { m_scroll->verticalScrollBar()->setValue(value.toInt()); });

    connect(m_source, &DeploymentPathColumn::editRequested, this,
            [this] { beginEdit(m_sourcePlace); });
    connect(m_source, &DeploymentPathColumn::chooseRequested, this,
            &LocationView::chooseSourceFolder);
    // The remote folder has no dialog: "Choisir…" types it in place too.
    connect(m_remote, &DeploymentPathColumn::editRequested, this,
            [this] { beginEdit(m_remotePlace); });
    connect(m_remote, &DeploymentPathColumn::chooseRequested, this,
            [this] { beginEdit(m_remotePlace); });
    // The target is only ever chosen in the dialog, by a double click as by its button.
    connect(m_target, &DeploymentPathColumn::editRequested, this,
            &LocationView::chooseTargetFolder);
    connect(m_target, &DeploymentPathColumn::chooseRequested, this,
            &LocationView::chooseTargetFolder);

    connect(&m_viewModel, &ViewModel::changed, this, &LocationView::follow);
    connect(&m_paths, &ViewModel::changed, this, &LocationView::follow);
    retranslate();
}

LocationView::~LocationView() {
    // A page that goes without being hidden first drops what was being typed.
    m_sourcePlace.edit.cancel();
    m_remotePlace.edit.cancel();
}

DeploymentPathColumn* LocationView::makeColumn(FolderPathContent* content, const char* name) {
    auto* column = new DeploymentPathColumn(m_paths.clock(), content);
    column->setObjectName(QString::fromLatin1(name));
    column->setEditable(true);
    return column;
}

bool LocationView::columnsInARow() const {
    return m_columns->sideBySide();
}

int LocationView::contentWidth() const {
    return m_columns->width();
}

MiddleElidedLabel* LocationView::sourcePathLabel() const {
    return m_sourcePlace.content->label();
}

MiddleElidedLabel* LocationView::remotePathLabel() const {
    return m_remotePlace.content->label();
}

MiddleElidedLabel* LocationView::targetPathLabel() const {
    return m_targetContent->label();
}

EditableDeploymentPathField* LocationView::sourceEditor() const {
    return m_sourcePlace.content->editor();
}

EditableDeploymentPathField* LocationView::remoteEditor() const {
    return m_remotePlace.content->editor();
}

void LocationView::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    // Text typed for one profile never reaches another: a switch drops what was typed.
    if (m_shown && m_shown->profileID != state.profileID) {
        cancelEdit(m_sourcePlace);
        cancelEdit(m_remotePlace);
    }
    followColumns(state);
    followHighlights(state, false);
    m_error.follow(state, this);
    m_shown = state;
}

void LocationView::followColumns(const ProfileEditorViewModel::State& state) {
    const DeploymentPathsViewModel::State& paths = m_paths.state();
    const bool local = state.protocol == RemoteProtocol::local;
    const FolderColumnTexts texts = folderColumnTexts(local);
    const auto word = [this](const QString& key) { return environmentText(this, key); };
    const auto shown = [&](const QString& path, const QString& none) {
        return path.isEmpty() ? word(none) : path;
    };
    m_remote->setVisible(!local);
    m_target->setVisible(local);
    for (DeploymentPathColumn* column : {m_source, m_remote, m_target})
        column->setFolderColor(paths.folderColor);

    m_source->setColumn(paths.source.title, paths.source.symbol, state.sourcePath);
    m_source->setChooseHelp(texts.sourceChooseHelp);
    m_source->setBusy(state.isLocalFolderBusy());
    m_sourcePlace.content->showPath(shown(state.sourcePath, texts.sourceEmpty),
                                    word(texts.sourceHelp));
    if (EditableDeploymentPathField* editor = sourceEditor())
        editor->setAccessibleName(word(texts.sourceEditorName));

    // The right-hand column's title and symbol are the paths' second column's, for whichever
    // destination the profile has.
    DeploymentPathColumn* right = local ? m_target : m_remote;
    right->setColumn(paths.target.title, paths.target.symbol,
                     local ? state.targetPath : state.normalizedRemoteRoot);
    m_remote->setChooseHelp(std::nullopt);
    m_remote->setBusy(state.isRemoteFolderBusy());
    m_remotePlace.content->showPath(state.normalizedRemoteRoot, word(texts.remoteHelp));
    if (EditableDeploymentPathField* editor = remoteEditor())
        editor->setAccessibleName(word(texts.remoteEditorName));
    m_target->setChooseHelp(texts.targetChooseHelp);
    m_target->setBusy(state.isLocalFolderBusy());
    m_targetContent->showPath(shown(state.targetPath, texts.targetEmpty), word(texts.targetHelp));
}

void LocationView::followHighlights(const ProfileEditorViewModel::State& state, bool restart) {
    if (restart) {
        m_sourceFlash->setTrigger(std::nullopt);
        m_targetFlash->setTrigger(std::nullopt);
    }
    m_sourceFlash->setTrigger(state.localFolderHighlight);
    m_targetFlash->setTrigger(state.targetFolderHighlight);
    const auto isNew = [&](const std::optional<QUuid>& trigger,
                           std::optional<QUuid> ProfileEditorViewModel::State::*field) {
        return trigger && (restart || !m_shown || (*m_shown).*field != trigger);
    };
    if (isNew(state.localFolderHighlight, &ProfileEditorViewModel::State::localFolderHighlight))
        scrollToCentre(m_source);
    if (isNew(state.targetFolderHighlight, &ProfileEditorViewModel::State::targetFolderHighlight))
        scrollToCentre(m_target);
}

void LocationView::scrollToCentre(QWidget* column) {
    // Once the page has laid out what the state changed, and only if the column is shown.
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(column)] {
        if (!target || !target->isVisible())
            return;
        QScrollBar* bar = m_scroll->verticalScrollBar();
        const int centre = target->mapTo(m_scroll->widget(), target->rect().center()).y();
        const int end =
            std::clamp(centre - m_scroll->viewport()->height() / 2, bar->minimum(), bar->maximum());
        m_scrollAnimation->stop();
        if (applicationReducesMotion() || end == bar->value()) {
            bar->setValue(end);
            return;
        }
        m_scrollAnimation->setStartValue(bar->value());
        m_scrollAnimation->setEndValue(end);
        m_scrollAnimation->start();
    });
}

void LocationView::beginEdit(InPlaceColumn& place) {
    if (place.edit.isEditing())
        return;
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    // An empty source is edited as empty: the words for a folder not chosen are no path.
    const QString text = place.remote ? state.normalizedRemoteRoot : state.sourcePath;
    place.edit.begin(state.profileID, text);
    EditableDeploymentPathField* editor = place.content->startEditing(text);
    const FolderColumnTexts texts = folderColumnTexts(state.protocol == RemoteProtocol::local);
    editor->setAccessibleName(
        environmentText(this, place.remote ? texts.remoteEditorName : texts.sourceEditorName));
    // The editor takes the path's place among the stops of Tab; placed while the path is still
    // one of them, as Qt orders only widgets that take the focus.
    QWidget::setTabOrder(place.column->pathArea(), editor);
    place.column->setEditing(true);
    connect(editor, &EditableDeploymentPathField::textWritten, this,
            [&place](const QString& typed) { place.edit.setDraft(typed); });
    connect(editor, &EditableDeploymentPathField::committed, this,
            [this, &place] { commitEdit(place); });
    connect(editor, &EditableDeploymentPathField::cancelled, this,
            [this, &place] { cancelEdit(place); });
}

void LocationView::commitEdit(InPlaceColumn& place) {
    const QUuid edited = m_viewModel.state().profileID;
    const std::optional<QString> typed = place.edit.commit(edited);
    removeEditor(place);
    if (!typed)
        return;
    // The view model hands the text on only if the model still edits that profile.
    if (place.remote)
        m_viewModel.applyTypedRemotePath(edited, *typed);
    else
        m_folderTask = m_viewModel.applyTypedSourcePath(edited, *typed);
}

void LocationView::cancelEdit(InPlaceColumn& place) {
    place.edit.cancel();
    removeEditor(place);
}

void LocationView::removeEditor(InPlaceColumn& place) {
    EditableDeploymentPathField* editor = place.content->editor();
    if (editor == nullptr)
        return;
    const bool hadFocus = editor->hasFocus();
    place.column->setEditing(false);
    place.content->stopEditing();
    // The keyboard stays where the edit was.
    QWidget* area = place.column->pathArea();
    if (hadFocus && area->focusPolicy() != Qt::NoFocus)
        area->setFocus(Qt::OtherFocusReason);
}

void LocationView::revealConnectionError() {
    m_revealsError = !isVisible();
    if (!m_revealsError)
        m_error.reveal(m_scroll);
}

void LocationView::chooseSourceFolder() {
    cancelEdit(m_sourcePlace);
    m_folderTask = m_viewModel.chooseSourceFolder();
}

void LocationView::chooseTargetFolder() {
    m_folderTask = m_viewModel.chooseTargetFolder();
}

void LocationView::retranslate() {
    m_footnote->setText(environmentText(this, folderColumnTexts(false).footnote));
    follow();
}

bool LocationView::event(QEvent* event) {
    // Asked to keep still, a scroll under way ends where it was going.
    if (event->type() == motionPreferenceChangeType() &&
        m_scrollAnimation->state() != QAbstractAnimation::Stopped) {
        const QVariant end = m_scrollAnimation->endValue();
        m_scrollAnimation->stop();
        m_scroll->verticalScrollBar()->setValue(end.toInt());
    }
    return QWidget::event(event);
}

void LocationView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LocationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each time the page comes into view, a field the model asks for is found again.
    if (!event->spontaneous())
        followHighlights(m_viewModel.state(), true);
    if (std::exchange(m_revealsError, false))
        m_error.reveal(m_scroll);
}

void LocationView::hideEvent(QHideEvent* event) {
    // Leaving the page hands on what is still being typed, the source first.
    commitEdit(m_sourcePlace);
    commitEdit(m_remotePlace);
    QWidget::hideEvent(event);
}

} // namespace vistrel
