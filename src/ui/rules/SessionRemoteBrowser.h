#pragma once

#include "ui/deployment/DeploymentSheet.h"

class QPushButton;

namespace vistrel {

class BrowserEntryDelegate;
class BusyIndicator;
class KeyLabel;
class MiddleElidedText;
class RowList;
class SessionBrowserViewModel;
class SymbolIcon;

// The sheet that browses the destination, one folder at a time and read-only, to protect one
// item for the session: folders first, then files, in people's order, links left out. "Dossier
// parent" (Alt+Up) and a folder's "Ouvrir" (Return, a double click) change the folder shown,
// "Actualiser" lists it again; each stops the listing still under way, and so does closing the
// sheet. "Protéger pour cette session" protects the selected item and closes the sheet once it
// is protected; a refusal (a name no rule may hold, the limit, an operation running) is said in
// the sheet, which stays open. Names are shown as the destination gives them.
class SessionRemoteBrowser final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 620;
    static constexpr int listMinimumHeight = 260;

    // Lists the destination's root at once; the sheet owns `browser`.
    SessionRemoteBrowser(SessionBrowserViewModel* browser, QWidget* parent);

    SessionBrowserViewModel& browser() const { return *m_browser; }
    QPushButton* parentButton() const { return m_parent; }
    MiddleElidedText* location() const { return m_location; }
    QPushButton* refreshButton() const { return m_refresh; }
    BusyIndicator* loading() const { return m_loading; }
    QWidget* errorRow() const { return m_errorRow; }
    KeyLabel* errorText() const { return m_error; }
    KeyLabel* skippedText() const { return m_skipped; }
    KeyLabel* refusalText() const { return m_refusal; }
    RowList* entries() const { return m_list; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* protectButton() const { return m_protect; }

    // Opens the folder of the entry at `row`; nothing for a file.
    void openRow(int row);

protected:
    void cancelled() override;
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void retranslate();
    void protect();
    void showLocation();

    SessionBrowserViewModel* m_browser;
    KeyLabel* m_title;
    KeyLabel* m_notice;
    QPushButton* m_parent;
    MiddleElidedText* m_location;
    QPushButton* m_refresh;
    BusyIndicator* m_loading;
    QWidget* m_errorRow;
    SymbolIcon* m_errorIcon;
    KeyLabel* m_error;
    KeyLabel* m_skipped;
    RowList* m_list;
    BrowserEntryDelegate* m_delegate;
    KeyLabel* m_refusal;
    QPushButton* m_cancel;
    QPushButton* m_protect;
};

} // namespace vistrel
