#pragma once

#include "model/ManualTransferRecords.h"

#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QDialog;
class QScrollArea;

namespace vistrel {

class ConnectionStatusViewModel;
class DeploymentErrorList;
class DeploymentHeader;
class ManualDeploymentViewModel;
class ManualPane;
class ManualSheetsViewModel;
class ManualPathCard;
class ManualQueuePanel;
class ManualSplitterRow;
class NoProfileCard;
class ScreenSlot;
class ViewModelFactory;

// The item the rename sheet is open for; its identity is the side, ":" and the path.
struct ManualRenameTarget {
    ManualPaneSide side = ManualPaneSide::local;
    QString path;
    // The place the panes showed when the sheet opened: under another, the same path names
    // another item, and the rename does nothing.
    QString openedUnder;

    QString identity() const { return rawValue(side) + u':' + path; }
    friend bool operator==(const ManualRenameTarget&, const ManualRenameTarget&) = default;
};

// The manual deployment section: the user works item by item between the source folder (left)
// and the server or the local target folder (right). A scrolling column holds the header with
// the connection, the message list, the places of the banners, then for a selected profile the
// path card, the place of the deletion bar, the two panes, the splitter with the help, and the
// places of the transfer queue and the editing card; without one, the place of the no-profile
// card. The panes' tables get their height from the height the scroll area shows and the
// splitter's share.
//
// The screen's requests (the executable file's question, a new folder, a rename, a deletion's
// and a transfer's confirmation) each open the sheet `makeSheet` gives, window-modal; closing
// it dismisses the request, so nothing waits unseen. A request the model withdraws closes its
// sheet, writing nothing back.
class ManualDeploymentView final : public QWidget {
    Q_OBJECT
public:
    using SheetMaker = std::function<QDialog*(const QString& name, QWidget* window)>;

    // No `makeSheet`: the screen's own sheets.
    ManualDeploymentView(const ViewModelFactory& factory, SheetMaker makeSheet = {},
                         QWidget* parent = nullptr);
    ~ManualDeploymentView() override;

    ManualDeploymentViewModel& viewModel() const { return *m_viewModel; }
    ManualSheetsViewModel& sheetsViewModel() const { return *m_sheets; }
    DeploymentHeader* header() const { return m_header; }
    DeploymentErrorList* errorList() const { return m_errorList; }
    ManualPathCard* pathCard() const { return m_pathCard; }
    ManualPane* pane(ManualPaneSide side) const;
    ManualSplitterRow* splitterRow() const { return m_splitter; }
    ManualQueuePanel* queuePanel() const { return m_queue; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* workArea() const { return m_work; }
    ScreenSlot* slot(const QString& name) const;

    // The panes' share of the pane space, 0.25…1, written by the splitter.
    double paneHeightFraction() const { return m_paneHeightFraction; }
    void setPaneHeightFraction(double fraction);
    int tableAreaHeight() const;

    // The sheets the panes ask for.
    void beginCreateFolder(ManualPaneSide side);
    void beginRename(const QString& path, ManualPaneSide side);
    const std::optional<ManualPaneSide>& createSide() const { return m_createSide; }
    const std::optional<ManualRenameTarget>& renameTarget() const { return m_renameTarget; }
    // The open sheet of a presentation ("manualExecutableOpening", "manualCreateFolder",
    // "manualRename", "manualDeletionConfirmation", "manualTransferConfirmation").
    QDialog* sheet(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Presentation {
        QString name;
        QPointer<QDialog> sheet;
        // What the open sheet stands for: a request's id, a side, a rename's identity.
        QString shownFor;
    };

    void follow();
    void followHeight();
    void followPresentations();
    void present(Presentation& presentation, const std::optional<QString>& wanted,
                 std::function<void()> closed);
    void retranslate();
    QDialog* makeOwnSheet(const QString& name, QWidget* window);

    ManualDeploymentViewModel* m_viewModel;
    ManualSheetsViewModel* m_sheets;
    ConnectionStatusViewModel* m_connection;
    SheetMaker m_makeSheet;
    QScrollArea* m_scroll;
    DeploymentHeader* m_header;
    DeploymentErrorList* m_errorList;
    QWidget* m_work;
    ManualPathCard* m_pathCard;
    ManualPane* m_localPane;
    ManualPane* m_remotePane;
    ManualSplitterRow* m_splitter;
    ManualQueuePanel* m_queue = nullptr;
    ScreenSlot* m_noProfileCard;
    NoProfileCard* m_noProfile;

    double m_paneHeightFraction = 1.0;
    std::optional<ManualPaneSide> m_createSide;
    std::optional<ManualRenameTarget> m_renameTarget;
    std::optional<QUuid> m_presentedDeletionID;
    std::optional<QUuid> m_presentedTransferID;
    std::array<Presentation, 5> m_presentations;
    bool m_appeared = false;
    // What the selections are emptied by when it changes.
    std::optional<std::array<QString, 3>> m_profileKey;
    QString m_localDirectory;
    QString m_remoteDirectory;
};

} // namespace vistrel
