#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;

namespace vistrel {

class BusyIndicator;
class CloudSyncActivationSheet;
class SymbolIcon;
class Switch;
class SyncAccountSection;
class SyncViewModel;
class TaskHandle;
class ViewModelFactory;

// The sync page of the settings: the switch, the WebDAV account, the state of the sync with
// its remedy, and what is synced, what stays on each computer and what never leaves it. It
// asks the first-sync question in a sheet over its window while the model has one and the
// page is shown. A self-contained page: the settings screen places it.
class SyncView final : public QWidget {
    Q_OBJECT
public:
    explicit SyncView(const ViewModelFactory& viewModels, QWidget* parent = nullptr);
    ~SyncView() override;

    SyncViewModel& viewModel() const { return *m_viewModel; }
    Switch* syncSwitch() const { return m_switch; }
    SyncAccountSection* accountSection() const { return m_account; }
    QWidget* statusRow() const { return m_statusRow; }
    SymbolIcon* statusSymbol() const { return m_statusSymbol; }
    BusyIndicator* statusBusy() const { return m_statusBusy; }
    QLabel* statusText() const { return m_statusText; }
    QPushButton* syncNowButton() const { return m_syncNow; }
    QPushButton* changeAccountButton() const { return m_changeAccount; }
    QLabel* localFoldersLine() const { return m_localFolders; }
    // The three cards, in order, and whether they stand side by side.
    QList<QWidget*> cards() const { return m_cards; }
    bool cardsSideBySide() const { return m_wide; }
    CloudSyncActivationSheet* sheet() const { return m_sheet; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeStatusRow();
    QWidget* makeCard(int index);
    void refresh();
    void retranslate();
    void arrangeCards();
    void presentSheet();

    SyncViewModel* m_viewModel;
    QLabel* m_title = nullptr;
    Switch* m_switch = nullptr;
    QLabel* m_description = nullptr;
    SyncAccountSection* m_account = nullptr;
    QWidget* m_statusDivider = nullptr;
    QWidget* m_statusRow = nullptr;
    SymbolIcon* m_statusSymbol = nullptr;
    BusyIndicator* m_statusBusy = nullptr;
    QLabel* m_statusText = nullptr;
    QPushButton* m_syncNow = nullptr;
    QPushButton* m_changeAccount = nullptr;
    QLabel* m_encryption = nullptr;
    QWidget* m_cardArea = nullptr;
    QGridLayout* m_cardGrid = nullptr;
    QList<QWidget*> m_cards;
    QList<QLabel*> m_cardTitles;
    QList<QList<QLabel*>> m_cardLines;
    QLabel* m_localFolders = nullptr;
    bool m_wide = false;
    QPointer<CloudSyncActivationSheet> m_sheet;
    QUuid m_sheetRequest;
    std::shared_ptr<TaskHandle> m_sheetTask;
};

} // namespace vistrel
