#pragma once

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QVBoxLayout;

namespace vistrel {

class AppErrorBanner;
class DeploymentErrorsViewModel;

// The pending errors of the screen that holds it, one red banner per distinct text in the
// order the texts came, each with its remedy and its close button. Empty, it hides, so the
// screen's column gives it no room.
class DeploymentErrorList final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentErrorList(DeploymentErrorsViewModel& viewModel, QWidget* parent = nullptr);

    // The room between banners: the screen stacks them as it stacks its other parts.
    void setSpacing(int spacing);
    // In the order shown.
    std::vector<AppErrorBanner*> banners() const;

private:
    void refresh();
    void dismiss(const QString& text);
    void applyRemedy(const QString& text);

    DeploymentErrorsViewModel& m_viewModel;
    QVBoxLayout* m_column;
    // Keyed by the message's text, the banner's identity.
    std::vector<std::pair<QString, AppErrorBanner*>> m_banners;
};

} // namespace vistrel
