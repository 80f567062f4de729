// The executable file's question, the new folder sheet and the rename sheet.
#include "app/viewmodels/ManualSheetRules.h"
#include "app/viewmodels/ManualSheetsViewModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/design/CautionAlert.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/manual/ManualSheet.h"
#include "ui/manual/ManualSheetParts.h"
#include "ui/manual/ManualSheets.h"
#include "ui/manual/RenameNameField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel::manualSheets {

namespace {

// Wrapped inside a name too long for a line, as folder names on servers can be.
QWidget* pathLine(ManualSheet& sheet, const QString& path) {
    auto* line = new WrappedPlainText(&sheet);
    line->setObjectName(QStringLiteral("path"));
    setAppFont(line, AppFont::caption());
    setTextColour(line, DesignColor::secondaryLabel);
    line->setText(path);
    return line;
}

// Starts hidden: the follow() of each sheet shows it once there is something to say, and hides it
// again when there is not.
QLabel* messageLine(ManualSheet& sheet) {
    QLabel* message = makePlainLabel(QStringLiteral("message"), &sheet, true);
    setAppFont(message, AppFont::caption());
    setTextColour(message, DesignColor::systemRed);
    message->hide();
    return message;
}

// Asks for a folder name. Each edit runs follow(), which sets the message and the button from the
// typed text; the button and the Return key both run submit(), which closes the sheet and hands
// the name to the view model.
class CreateFolderSheet final : public ManualSheet {
public:
    CreateFolderSheet(ManualSheetsViewModel& viewModel, ManualPaneSide side, QWidget* parent)
        : ManualSheet(QStringLiteral("manualCreateFolder"), 410, 24, 18, viewModel, parent)
        , m_viewModel(viewModel)
        , m_side(side)
        , m_name(new QLineEdit)
        , m_message(messageLine(*this))
        , m_create(
              makeButton(QStringLiteral("confirm"), SheetButton::prominent, Fr::text("Créer"))) {
        const ManualSheetsViewModel::State& state = viewModel.state();
        column()->addWidget(
            keyLabel(QStringLiteral("title"), Fr::text("Créer un dossier"), titleFont()));
        // Read from the state once, while the sheet is built; rewording leaves this line as it is.
        column()->addWidget(pathLine(*this, viewModel.fullPath(side == ManualPaneSide::local
                                                                   ? state.localDirectory
                                                                   : state.remoteDirectory,
                                                               side)));
        m_name->setObjectName(QStringLiteral("name"));
        // Given as a callback because the words depend on the sheet's language. The accessible
        // name is read back from the placeholder, so the two cannot differ.
        reword([this] {
            m_name->setPlaceholderText(environmentText(this, Fr::text("Nom du dossier")));
            m_name->setAccessibleName(m_name->placeholderText());
        });
        column()->addWidget(m_name);
        column()->addWidget(m_message);
        column()->addLayout(choiceRow(m_create));
        connect(m_name, &QLineEdit::textChanged, this, [this] { follow(); });
        // Return does not go through the button, so it arrives here even while the button is
        // disabled; submit() therefore checks the name itself.
        connect(m_name, &QLineEdit::returnPressed, this, [this] { submit(); });
        connect(m_create, &QAbstractButton::clicked, this, [this] { submit(); });
        // The message under the field is worded again with the rest of the sheet.
        reword([this] { follow(); });
        m_name->setFocus();
    }

private:
    // The message and the button come from two separate rules, so a disabled button does not imply
    // a visible message. A change to one rule has to be weighed against the other.
    void follow() {
        const std::optional<QString> message =
            newFolderMessage(m_name->text(), environmentLanguage(this));
        m_message->setVisible(message.has_value());
        m_message->setText(message.value_or(QString()));
        m_create->setEnabled(createEnabled(m_name->text()));
    }
    void submit() {
        if (!createEnabled(m_name->text()))
            return;
        // As typed: the model trims and checks it again.
        const QString name = m_name->text();
        // Everything needed after accept() is copied to locals first, so the call below reads no
        // member and does not depend on the sheet outliving its closing.
        ManualSheetsViewModel& viewModel = m_viewModel;
        const ManualPaneSide side = m_side;
        accept();
        viewModel.createFolder(name, side);
    }

    // Held by reference: the view model must outlive the sheet.
    ManualSheetsViewModel& m_viewModel;
    ManualPaneSide m_side;
    QLineEdit* m_name;
    QLabel* m_message;
    QPushButton* m_create;
};

// Asks for a new name for one item. Unlike a new folder's name, this one is judged against the
// pane's current listing too, so follow() runs on view model changes as well as on edits.
class RenameSheet final : public ManualSheet {
public:
    RenameSheet(ManualSheetsViewModel& viewModel, ManualRenameTarget target, QWidget* parent)
        : ManualSheet(QStringLiteral("manualRename"), 430, 24, 18, viewModel, parent)
        , m_viewModel(viewModel)
        , m_target(std::move(target))
        , m_title(new MiddleElidedTitle(2))
        , m_name(new RenameNameField(lastComponent(m_target.path), Fr::text("Nouveau nom"),
                                     [this] { submit(); }))
        , m_message(messageLine(*this))
        , m_rename(
              makeButton(QStringLiteral("confirm"), SheetButton::prominent, Fr::text("Renommer"))) {
        m_title->setObjectName(QStringLiteral("title"));
        setAppFont(m_title, titleFont());
        reword([this] {
            m_title->setText(formatMessage(environmentText(this, Fr::text("Renommer « %@ »")),
                                           lastComponent(m_target.path)));
        });
        column()->addWidget(m_title);
        column()->addWidget(
            pathLine(*this, viewModel.fullPath(parentPath(m_target.path), m_target.side)));
        m_name->setObjectName(QStringLiteral("name"));
        m_name->setFixedHeight(24);
        column()->addWidget(m_name);
        column()->addWidget(m_message);
        column()->addLayout(choiceRow(m_rename));
        // Only edits need connecting on the field: it was given submit() as its callback when it
        // was constructed.
        connect(m_name, &QLineEdit::textChanged, this, [this] { follow(); });
        connect(m_rename, &QAbstractButton::clicked, this, [this] { submit(); });
        // The pane's listing may change under the sheet: the collision follows it.
        connect(&viewModel, &ViewModel::changed, this, [this] { follow(); });
        reword([this] { follow(); });
    }

private:
    // Fetched anew at each check, so follow() and submit() judge the name by the listing of that
    // moment rather than the one at opening.
    const std::vector<FileSnapshot>& entries() const {
        return m_viewModel.state().entries(m_target.side);
    }
    void follow() {
        const std::optional<QString> message = renameValidationMessage(
            m_target.path, m_name->text(), entries(), environmentLanguage(this));
        m_message->setVisible(message.has_value());
        m_message->setText(message.value_or(QString()));
        // The button asks renameEnabled while submit() asks renameSubmits; the two rules are
        // separate and have to be kept in step.
        m_rename->setEnabled(renameEnabled(m_target.path, m_name->text(), entries()));
    }
    void submit() {
        if (!renameSubmits(m_target.path, m_name->text(), entries()))
            return;
        const QString name = m_name->text();
        ManualSheetsViewModel& viewModel = m_viewModel;
        // The whole target is copied, since the path, side and place are all still needed once
        // accept() has closed the sheet.
        const ManualRenameTarget target = m_target;
        accept();
        // Under the place the sheet was opened for: another one renames nothing.
        viewModel.rename(target.path, name, target.side, target.openedUnder);
    }

    ManualSheetsViewModel& m_viewModel;
    // Must stay declared above m_name, whose initializer reads m_target.path. The constructor's
    // own target has been moved from by then, so initializers have to use this member.
    ManualRenameTarget m_target;
    MiddleElidedTitle* m_title;
    RenameNameField* m_name;
    QLabel* m_message;
    QPushButton* m_rename;
};

} // namespace

// Builds the question and returns it without showing it. The name and the id are copied out of the
// request here, so a later change of the state alters neither the wording nor what gets confirmed.
// Without a request the box is still built, with an empty name and a null id.
QDialog* executableAlert(ManualSheetsViewModel& viewModel, QWidget* window) {
    const std::optional<ExecutableOpeningRequest>& request = viewModel.state().executableOpening;
    auto* box =
        new CautionAlert(QStringLiteral("manualExecutableOpening"), QStringLiteral("open"), window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    QPushButton* cancel = box->cancelButton();
    QPushButton* open = box->destructiveButton();
    const QString name = request ? lastComponent(request->path) : QString();
    // Worded in the application's language, again whenever it changes.
    const auto words = [box, cancel, open, name, &viewModel] {
        // The language and text size go onto the box first, because environmentText below looks
        // the words up through the box.
        setEnvironmentLanguage(box, viewModel.state().language);
        setEnvironmentTextSize(box, viewModel.state().textSize);
        box->setText(formatMessage(environmentText(box, Fr::text("Ouvrir « %@ » ?")), name));
        box->setInformativeText(environmentText(
            box, Fr::text("Ce type de fichier peut exécuter des commandes sur cet ordinateur. "
                          "Ouvrez-le seulement si vous connaissez son origine.")));
        cancel->setText(environmentText(box, Fr::text("Annuler")));
        open->setText(environmentText(box, Fr::text("Ouvrir quand même")));
    };
    // Run once by hand, as the signal only reports later changes.
    words();
    // With the box as context, the connection ends when the box is destroyed, so its captured
    // pointers are not used afterwards.
    QObject::connect(&viewModel, &ViewModel::changed, box, words);
    const QUuid id = request ? request->id : QUuid();
    // The view model is the context, so the captured reference is not used after it is gone. If
    // request A was asked about and the state has since moved to B, the click still passes A's id.
    QObject::connect(box, &QMessageBox::buttonClicked, &viewModel,
                     [&viewModel, open, id](QAbstractButton* clicked) {
                         // Only the open button confirms; a click on the cancel button passes
                         // through here without effect.
                         if (clicked == open)
                             viewModel.confirmExecutableOpening(id);
                     });
    return box;
}

QDialog* createFolderSheet(ManualSheetsViewModel& viewModel, ManualPaneSide side, QWidget* window) {
    return new CreateFolderSheet(viewModel, side, window);
}

QDialog* renameSheet(ManualSheetsViewModel& viewModel, const ManualRenameTarget& target,
                     QWidget* window) {
    // The constructor takes its target by value, so the sheet keeps its own copy and the caller's
    // may go.
    return new RenameSheet(viewModel, target, window);
}

} // namespace vistrel::manualSheets
