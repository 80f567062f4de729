#pragma once

#include "app/viewmodels/ShellViewModel.h"

#include <QWidget>

class QPushButton;
class QSplitter;
class QVBoxLayout;

namespace vistrel {

class AppController;
class RootPrompts;
class Sidebar;
class ViewModelFactory;

// The whole content of the main window: the sidebar and the selected section side by side in
// a splitter whose sidebar the user may collapse (a button in a band above the section then
// brings it back), the window kept wide enough for both, and the prompts any part of the
// model raises (attached by the composition, which holds the model). While the model
// terminates, resets the configuration or prepares the application folder, nothing in it
// responds.
class RootView final : public QWidget {
    Q_OBJECT
public:
    // `shell` is the shell's view model the root and its sidebar show; the sections take
    // theirs from `viewModels`, which must outlive the view.
    RootView(ShellViewModel& shell, AppController& controller, const ViewModelFactory& viewModels,
             QWidget* parent = nullptr);

    Sidebar* sidebar() const { return m_sidebar; }
    QSplitter* splitter() const { return m_splitter; }
    QWidget* sectionPage() const { return m_page; }
    QWidget* topBand() const { return m_topBand; }
    QPushButton* showSidebarButton() const { return m_showSidebar; }
    RootPrompts* prompts() const { return m_prompts; }
    // The prompts shown over this view; they live as long as it.
    void setPrompts(RootPrompts* prompts) { m_prompts = prompts; }

    bool sidebarCollapsed() const;
    void showSidebar();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSection();
    void followGeometry();
    void keepWindowWideEnough();
    void followActivity();
    void retranslate();

    ShellViewModel& m_shell;
    AppController& m_controller;
    const ViewModelFactory& m_viewModels;
    QSplitter* m_splitter;
    Sidebar* m_sidebar;
    QWidget* m_detail;
    QWidget* m_topBand;
    QPushButton* m_showSidebar;
    QVBoxLayout* m_detailLayout;
    QWidget* m_page = nullptr;
    RootPrompts* m_prompts = nullptr;
    bool m_keeperScheduled = false;
    QRect m_frameBeforeWidening;
};

} // namespace vistrel
