#pragma once

#include "core/Clock.h"
#include "model/ManualTransferSettings.h"
#include "ui/design/DesignColor.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace vistrel {

class FullPathBox;
class PathColumnIcon;
class PathTapArea;
class BrandButtonStyle;

// The colour of a column's icon: the folders (and the target folder) in yellow when the user
// chose yellow folders, every other icon in the brand blue.
DesignColor pathColumnIconColor(const QString& symbol, ManualFolderColor folderColor);
// The choose button's tooltip, a key: the one given, else by the column's title.
QString pathColumnChooseHelp(const QString& title, const std::optional<QString>& chooseHelp);

// One folder of a profile as a titled block: its icon, the path in a compact form (the
// content, usually a DeploymentPathText), a button that unfolds the full path below and, where
// the folder can be changed there, "Choisir…". A tap on the path unfolds or folds the full
// path once the time of a double tap has passed without one; a double tap starts editing
// where the column is editable and nothing runs, and otherwise acts as a tap. There the path
// is also a stop of Tab, and Return or F2 on it starts editing as a double tap does. The full
// path folds again by itself `foldDelay` seconds after it was unfolded, and at once when the
// path changes. The waits run on `clock`, so tests move them by hand.
class DeploymentPathColumn final : public QWidget {
    Q_OBJECT
public:
    static constexpr double foldDelay = 10;

    DeploymentPathColumn(std::shared_ptr<Clock> clock, QWidget* content, QWidget* parent = nullptr);
    ~DeploymentPathColumn() override;

    // `title` is a key; `symbol` a published symbol name or "folder.target".
    void setColumn(const QString& title, const QString& symbol, const QString& fullPath);
    void setFolderColor(ManualFolderColor color);
    void setBusy(bool busy);
    // While the content is an editor, taps on it belong to the editor.
    void setEditing(bool editing);
    void setEditable(bool editable);
    // A key; none gives the default by title.
    void setChooseHelp(const std::optional<QString>& help);

    bool showsFullPath() const { return m_showsFullPath; }
    QString fullPath() const { return m_fullPath; }
    QWidget* content() const { return m_content; }
    // The path's whole width, which takes the taps and, where the path may be edited, the
    // keyboard's focus.
    QWidget* pathArea() const;
    QWidget* icon() const;
    QLabel* titleLabel() const { return m_title; }
    BrandButtonStyle* fullPathButton() const { return m_fullPathButton; }
    QPushButton* chooseButton() const { return m_choose; }
    // The seconds a first tap waits for a second one.
    static double doubleTapInterval();

Q_SIGNALS:
    // A double tap, or Return or F2 on the path, asked to edit it.
    void editRequested();
    // "Choisir…" was pressed.
    void chooseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void tapped();
    void doubleTapped();
    bool canEdit() const;
    // Asks to edit where the column may be edited now; false where it may not.
    bool requestEdit();
    void followKeyboardEditing();
    void setShowsFullPath(bool shows);
    void retranslate();

    std::shared_ptr<Clock> m_clock;
    QWidget* m_content;
    QLabel* m_title;
    PathColumnIcon* m_icon;
    PathTapArea* m_tapArea;
    BrandButtonStyle* m_fullPathButton;
    QPushButton* m_choose;
    FullPathBox* m_fullPathBox;
    QString m_titleKey;
    QString m_symbol;
    QString m_fullPath;
    std::optional<QString> m_chooseHelp;
    ManualFolderColor m_folderColor = ManualFolderColor::macOSBlue;
    bool m_busy = false;
    bool m_editing = false;
    bool m_editable = false;
    bool m_showsFullPath = false;
    std::unique_ptr<ClockTimer> m_tapWait;
    std::unique_ptr<ClockTimer> m_foldWait;
};

} // namespace vistrel
