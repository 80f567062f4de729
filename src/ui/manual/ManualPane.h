#pragma once

#include "model/ManualTransferRecords.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace vistrel {

class BusyIndicator;
class DigitLabel;
class ManualActionButton;
class ManualDeploymentViewModel;
class ManualFileTable;
class Veil;
class ManualIcon;

// One pane of the manual screen, drawn as a card: its toolbar (refresh, new folder, delete and
// transfer, mirrored so that the transfer stands next to the other pane; with their titles
// while they fit, else as glyphs), the table area with the empty pane's words over the table,
// and the footer (the loading indicator, the excluded items' button and the count). While the
// pane loads its table fades to 0.48, lies 3 points lower and takes no pointer.
class ManualPane final : public QWidget {
    Q_OBJECT
public:
    enum class Action { refresh, newFolder, remove, transfer };

    ManualPane(ManualDeploymentViewModel& viewModel, ManualPaneSide side,
               QWidget* parent = nullptr);
    ~ManualPane() override;

    ManualPaneSide side() const { return m_side; }
    ManualFileTable* table() const { return m_table; }
    // The button shown now (titled or glyph only).
    ManualActionButton* button(Action action) const;
    bool showsTitles() const;
    QWidget* tableArea() const { return m_tableArea; }
    QWidget* emptyState() const { return m_empty; }
    QLabel* emptyText() const { return m_emptyText; }
    ManualIcon* emptyIcon() const { return m_emptyIcon; }
    BusyIndicator* loadingIndicator() const { return m_loading; }
    QPushButton* excludedButton() const { return m_excluded; }
    // How many entries of the folder the pane cannot show; their reasons in its tooltip.
    QLabel* skippedNote() const { return m_skipped; }
    DigitLabel* countLabel() const { return m_count; }
    // How much of the table shows through the loading veil: 1 at rest, 0.48 loading.
    double tableOpacity() const;
    // The loading look's animation; a test holds it and moves it on.
    QVariantAnimation* loadingAnimation() const { return m_loadingMotion; }

    // The height of the table area, which the screen works out for both panes.
    void setTableHeight(int height);

Q_SIGNALS:
    void newFolderRequested();
    void renameRequested(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void retranslate();
    void runAction(Action action);
    void placeTable();
    void showLoading(bool loading);

    ManualDeploymentViewModel& m_viewModel;
    const ManualPaneSide m_side;
    QWidget* m_toolbar;
    QWidget* m_titledRow;
    QWidget* m_glyphRow;
    std::array<ManualActionButton*, 4> m_titled{};
    std::array<ManualActionButton*, 4> m_glyphs{};
    QWidget* m_tableArea;
    ManualFileTable* m_table;
    QWidget* m_empty;
    ManualIcon* m_emptyIcon;
    QLabel* m_emptyText;
    QWidget* m_footer;
    BusyIndicator* m_loading;
    QPushButton* m_excluded;
    QLabel* m_skipped;
    DigitLabel* m_count;
    Veil* m_veil;
    QVariantAnimation* m_loadingMotion;
    // 0 at rest, 1 loading.
    double m_loadingAmount = 0;
    bool m_isLoading = false;
};

} // namespace vistrel
