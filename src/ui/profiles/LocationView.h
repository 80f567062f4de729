#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"
#include "ui/profiles/ConnectionErrorCard.h"
#include "ui/profiles/FolderPageParts.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace vistrel {

class Card;
class DeploymentPathColumn;
class DeploymentPathsViewModel;
class EditableDeploymentPathField;
class FolderPathContent;
class HighlightFlash;
class MiddleElidedLabel;
class PathColumnsBox;
class ProfilePageHeader;
class CloudBannersViewModel;
class ScreenSlot;
class TaskHandle;

// The "Dossiers" page of the profile editor: the local source folder, and beside it the remote
// folder on the server or, for a profile that publishes to a local target, the local target
// folder. The source and remote paths may be typed in place (a double click, Return or F2 on
// the path, or "Choisir…" for the remote folder); the source and target folders are chosen in
// the desktop's folder dialog. The page changes nothing itself: every folder goes to the view
// model, which checks it, and a refusal is said in the window's error banner.
//
// A path typed in place belongs to the profile it was begun on. It is handed on by Return, a
// press elsewhere, the window losing the focus, or the page going away (source, then remote),
// and only while that profile is still the one edited; Escape and a switch of profile drop it.
// While an operation runs, the program quits or a chosen folder is checked, the local columns
// start nothing; a check does not hold up the remote column.
//
// When the model asks for the local source or target folder to be found (a profile received
// from another computer that needs its folders here), the page scrolls that column to its
// middle and flashes it.
//
// The last connection test's error shows above the folders, with what to check: a folder
// chosen or typed here starts that test, and its reason belongs where the user acted.
class LocationView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int scrollMilliseconds = 350;

    // With `cloudBanners`, the banner of a profile received from another computer and still to
    // finish here fills its slot.
    LocationView(ProfileEditorViewModel& viewModel, DeploymentPathsViewModel& paths,
                 QWidget* parent = nullptr, CloudBannersViewModel* cloudBanners = nullptr);
    ~LocationView() override;

    // The parts, for tests and pictures.
    QScrollArea* scrollArea() const { return m_scroll; }
    ProfilePageHeader* header() const { return m_header; }
    // Where the banner of a profile received from another computer goes, filled by the sync
    // screens; empty, it takes no room.
    ScreenSlot* cloudProfileFinishSlot() const { return m_cloudFinishSlot; }
    // The last connection test's error, while there is one.
    Card* errorCard() const { return m_error.card; }
    Card* card() const { return m_card; }
    // By the card's last measured width: stacked before the first measure.
    bool columnsInARow() const;
    int contentWidth() const;
    DeploymentPathColumn* sourceColumn() const { return m_source; }
    DeploymentPathColumn* remoteColumn() const { return m_remote; }
    DeploymentPathColumn* targetColumn() const { return m_target; }
    MiddleElidedLabel* sourcePathLabel() const;
    MiddleElidedLabel* remotePathLabel() const;
    MiddleElidedLabel* targetPathLabel() const;
    // The editor standing in for a path while it is typed; none otherwise.
    EditableDeploymentPathField* sourceEditor() const;
    EditableDeploymentPathField* remoteEditor() const;
    HighlightFlash* sourceFlash() const { return m_sourceFlash; }
    HighlightFlash* targetFlash() const { return m_targetFlash; }
    QLabel* footnote() const { return m_footnote; }
    // The scroll to a column the model asked for, while it moves.
    QVariantAnimation* scrollAnimation() const { return m_scrollAnimation; }
    // The work of the last folder command (a dialog, a typed folder), which the page does not
    // wait for.
    std::shared_ptr<TaskHandle> folderTask() const { return m_folderTask; }
    // Scrolls to the last connection test's error, now or when the page is next shown.
    void revealConnectionError();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A column whose path may be typed in place.
    struct InPlaceColumn {
        DeploymentPathColumn* column = nullptr;
        FolderPathContent* content = nullptr;
        InPlacePathEdit edit;
        bool remote = false;
    };

    DeploymentPathColumn* makeColumn(FolderPathContent* content, const char* name);
    void follow();
    void followColumns(const ProfileEditorViewModel::State& state);
    void retranslate();
    void beginEdit(InPlaceColumn& place);
    void commitEdit(InPlaceColumn& place);
    void cancelEdit(InPlaceColumn& place);
    void removeEditor(InPlaceColumn& place);
    void chooseSourceFolder();
    void chooseTargetFolder();
    // Scrolls the column to the middle of the page, animated unless motion is reduced.
    void scrollToCentre(QWidget* column);
    void followHighlights(const ProfileEditorViewModel::State& state, bool restart);

    ProfileEditorViewModel& m_viewModel;
    DeploymentPathsViewModel& m_paths;
    std::optional<ProfileEditorViewModel::State> m_shown;

    QScrollArea* m_scroll = nullptr;
    ProfilePageHeader* m_header = nullptr;
    ScreenSlot* m_cloudFinishSlot = nullptr;
    ConnectionErrorCard m_error;
    bool m_revealsError = false;
    Card* m_card = nullptr;
    PathColumnsBox* m_columns = nullptr;
    DeploymentPathColumn* m_source = nullptr;
    DeploymentPathColumn* m_remote = nullptr;
    DeploymentPathColumn* m_target = nullptr;
    FolderPathContent* m_targetContent = nullptr;
    InPlaceColumn m_sourcePlace;
    InPlaceColumn m_remotePlace;
    HighlightFlash* m_sourceFlash = nullptr;
    HighlightFlash* m_targetFlash = nullptr;
    QLabel* m_footnote = nullptr;
    QVariantAnimation* m_scrollAnimation = nullptr;
    std::shared_ptr<TaskHandle> m_folderTask;
};

} // namespace vistrel
