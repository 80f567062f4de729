/*
 * Lets the user choose the edited profile and edit its name, in two groups that stand side by side
 * or stacked. Three independent paths update it: follow() copies the model's state into the
 * controls, arrange() sets the direction from the measured width and the text size, and
 * retranslate() renews the texts. Typing goes through editName(), which passes the draft to the
 * model and checks it. Whether the message label is hidden is shared state: while it shows,
 * follow() leaves the field's text alone and keeps the rename button off.
 */
#include "ui/profiles/ProfileCard.h"

#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace vistrel {

namespace {

constexpr int wideSpacing = 18;
constexpr int stackedSpacing = 14;
constexpr int verticalDividerHeight = 28;

// From which width the groups stand side by side, and the picker's width then.
struct WideLayout {
    // Inclusive: a width equal to it already counts as wide.
    int from;
    int pickerWidth;
};

WideLayout wideLayout(AppTextSize size) {
    switch (size) {
    case AppTextSize::small:
        return {1080, 520};
    case AppTextSize::standard:
        return {1242, 598};
    case AppTextSize::large:
        break;
    }
    return {1404, 676};
}

} // namespace

int ProfileCard::wideLayoutWidth(AppTextSize size) {
    return wideLayout(size).from;
}

int ProfileCard::widePickerWidth(AppTextSize size) {
    return wideLayout(size).pickerWidth;
}

// The widgets that arrange() touches are created in the initializer list, so a font change
// arriving during the body finds them ready. m_arrangement takes m_area as its parent, so m_area
// has to stay declared before it in the class.
ProfileCard::ProfileCard(ProfileEditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_card(new Card)
    , m_area(new QWidget)
    , m_arrangement(new QBoxLayout(QBoxLayout::TopToBottom, m_area))
    , m_pickerLabel(textLabel(cardTitleFont()))
    , m_picker(new DefaultProfilePicker)
    , m_across(dividerLine(Qt::Horizontal))
    , m_up(dividerLine(Qt::Vertical))
    , m_name(new QLineEdit)
    , m_nameMessage(textLabel(AppFont::caption(), DesignColor::failureText, true))
    , m_rename(new ManualActionButton(ManualGlyph::save, DesignColor::systemOrange,
                                      Fr::text("Enregistrer le nom"), true)) {
    setObjectName(QStringLiteral("profileCard"));
    // The text size reaches the card as a change of this font.
    setAppFont(this, AppFont::body());
    m_area->setObjectName(QStringLiteral("selectorArea"));
    m_arrangement->setContentsMargins(0, 0, 0, 0);

    auto* pickerGroup = new QWidget;
    pickerGroup->setObjectName(QStringLiteral("pickerGroup"));
    auto* pickerRow = flushRow(pickerGroup, 12);
    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(6);
    labelRow->addWidget(new SymbolView(Symbol::personCropRectangleStack, DesignColor::primaryLabel,
                                       cardTitleFont()));
    labelRow->addWidget(m_pickerLabel);
    pickerRow->addLayout(labelRow);
    // Screen readers on Linux name a combo box by its label.
    m_pickerLabel->setBuddy(m_picker);
    pickerRow->addWidget(m_picker, 1);

    m_up->setFixedHeight(verticalDividerHeight);

    auto* renameGroup = new QWidget;
    renameGroup->setObjectName(QStringLiteral("renameGroup"));
    auto* renameRow = flushRow(renameGroup, 10);
    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    m_name->setObjectName(QStringLiteral("profileName"));
    field->addWidget(m_name);
    m_nameMessage->setObjectName(QStringLiteral("profileNameMessage"));
    // An explicit hide keeps the label hidden when the card is shown. From here on isHidden() also
    // means that no name problem is pending.
    m_nameMessage->hide();
    field->addWidget(m_nameMessage);
    renameRow->addLayout(field, 1);
    m_rename->setObjectName(QStringLiteral("renameProfile"));
    renameRow->addWidget(m_rename, 0, Qt::AlignTop);

    m_arrangement->addWidget(pickerGroup);
    // Both dividers sit in the layout for good; arrange() shows the one that suits the direction.
    m_arrangement->addWidget(m_across);
    m_arrangement->addWidget(m_up, 0, Qt::AlignVCenter);
    m_arrangement->addWidget(renameGroup, 1);
    m_card->setContent(m_area);
    flushColumn(this, 0)->addWidget(m_card);
    // The measure is the area's own width, which its card gives it.
    m_area->installEventFilter(this);

    connect(m_picker, &DefaultProfilePicker::profileChosen, this,
            [this](const QUuid& id) { m_viewModel.selectProfile(id); });
    // textEdited reports only the user's typing, so the setText() in follow() does not come back
    // through editName().
    connect(m_name, &QLineEdit::textEdited, this, &ProfileCard::editName);
    connect(m_rename, &QAbstractButton::clicked, this, [this] { m_viewModel.renameProfile(); });
    // The texts, the layout and the state are all set before the first change is listened for.
    // arrange() starts out stacked, as no width has been measured yet.
    retranslate();
    arrange();
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ProfileCard::follow);
}

// Hands the text to the model first, then checks the same text here for a message in the current
// language. Without a problem the label is emptied and hidden, which lets follow() write to the
// field again.
void ProfileCard::editName(const QString& text) {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    m_viewModel.editName(state.profileID, text);
    const std::optional<QString> problem = ProfileEditorViewModel::nameProblem(
        text, environmentLanguage(this), environmentTables(this));
    m_nameMessage->setText(problem.value_or(QString()));
    m_nameMessage->setVisible(problem.has_value());
    m_rename->setEnabled(state.canRename && !problem);
}

// At the standard text size a width of 1242 puts the groups side by side with a picker of 598,
// while 1241 stacks them.
void ProfileCard::arrange() {
    const AppTextSize size = environmentTextSize(this);
    // Stacked until measured.
    const bool wide = m_measured > 0 && m_measured >= wideLayoutWidth(size);
    m_wide = wide;
    m_arrangement->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_arrangement->setSpacing(wide ? wideSpacing : stackedSpacing);
    m_across->setVisible(!wide);
    m_up->setVisible(wide);
    if (wide) {
        m_picker->setFixedWidth(widePickerWidth(size));
    } else {
        // setFixedWidth() sets both the minimum and the maximum, so both must be released here, or
        // the stacked picker would keep its wide width.
        m_picker->setMinimumWidth(0);
        m_picker->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void ProfileCard::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    // Compared before m_shownProfile is overwritten. It starts empty, so the first call counts as
    // a change of profile.
    const bool anotherProfile = m_shownProfile != state.profileID;
    m_shownProfile = state.profileID;
    m_picker->setOptions(state.profiles);
    // The edited profile stands for the selection while none is set.
    m_picker->setSelection(state.selectedProfileID.value_or(state.profileID));
    m_picker->setEnabled(!state.isBusy);
    // A message belongs to the profile it was typed for. Hiding it also opens the test below, so
    // the new profile's draft replaces the refused text.
    if (anotherProfile)
        m_nameMessage->hide();
    // A refused name stays in view with its message until the user mends it.
    if (m_nameMessage->isHidden() && m_name->text() != state.nameDraft)
        m_name->setText(state.nameDraft);
    m_name->setEnabled(!state.isBusy && state.hasSelectedProfile);
    // The same rule as in editName(): the model must permit renaming and no name problem may be
    // showing.
    m_rename->setEnabled(state.canRename && m_nameMessage->isHidden());
}

// The accessible names are copied from texts just translated, so each copy has to follow its
// source.
void ProfileCard::retranslate() {
    m_pickerLabel->setText(environmentText(this, Fr::text("Profil actif")));
    m_picker->setAccessibleName(m_pickerLabel->text());
    m_name->setPlaceholderText(environmentText(this, Fr::text("Nom du profil")));
    m_name->setAccessibleName(m_name->placeholderText());
    // A visible message is in the old language; running the check again on the field's text words
    // it anew.
    if (!m_nameMessage->isHidden())
        editName(m_name->text());
}

// Watches only the area's width; a change of height alone does nothing. The event is passed on, so
// the area still handles its own resize.
bool ProfileCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area && event->type() == QEvent::Resize) {
        const int measured = m_area->width();
        // Skipping an unchanged width also keeps a resize caused by arrange() itself from
        // arranging again when only the height moved.
        if (measured != m_measured) {
            m_measured = measured;
            arrange();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProfileCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    // A new text size applies its threshold to the width measured last.
    else if (event->type() == QEvent::FontChange)
        arrange();
    QWidget::changeEvent(event);
}

} // namespace vistrel
