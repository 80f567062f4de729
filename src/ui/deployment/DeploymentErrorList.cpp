/*
 * Keeps a column of error banners in step with the view model's list, reusing the widget of each
 * text that is still pending. refresh() runs at construction and on each change: it takes over the
 * kept banners, creates the missing ones, deletes the leftovers and lays out the result in the new
 * order. A press carries only the banner's text, and the message is looked up in the state of that
 * moment.
 */
#include "ui/deployment/DeploymentErrorList.h"

#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "ui/design/AppErrorBanner.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int defaultSpacing = 12;

// Null when no pending error has this text any more; dismiss() and applyRemedy() then do nothing.
const DeploymentErrorsViewModel::Banner* bannerWithText(const DeploymentErrorsViewModel& model,
                                                        const QString& text) {
    for (const DeploymentErrorsViewModel::Banner& banner : model.state().banners) {
        if (banner.message.text == text)
            return &banner;
    }
    return nullptr;
}

} // namespace

DeploymentErrorList::DeploymentErrorList(DeploymentErrorsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("deploymentErrorList"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(defaultSpacing);
    connect(&viewModel, &ViewModel::changed, this, &DeploymentErrorList::refresh);
    refresh();
}

void DeploymentErrorList::setSpacing(int spacing) {
    m_column->setSpacing(spacing);
}

std::vector<AppErrorBanner*> DeploymentErrorList::banners() const {
    std::vector<AppErrorBanner*> shown;
    for (const auto& [text, banner] : m_banners)
        shown.push_back(banner);
    return shown;
}

void DeploymentErrorList::refresh() {
    const DeploymentErrorsViewModel::State& state = m_viewModel.state();
    std::vector<std::pair<QString, AppErrorBanner*>> next;
    for (const DeploymentErrorsViewModel::Banner& wanted : state.banners) {
        const QString& text = wanted.message.text;
        auto kept = std::find_if(m_banners.begin(), m_banners.end(),
                                 [&](const auto& entry) { return entry.first == text; });
        AppErrorBanner* banner = nullptr;
        if (kept != m_banners.end()) {
            banner = kept->second;
            // Taken out of the old list, so that after the loop it holds only banners whose text
            // is gone. With A and B shown and B and C wanted, B moves over, C is created and A is
            // left to be deleted.
            m_banners.erase(kept);
        } else {
            banner = new AppErrorBanner(this);
            banner->setMessage(text);
            // The banner's current sources at the press, not those it was built with.
            connect(banner, &AppErrorBanner::dismissRequested, this,
                    [this, text] { dismiss(text); });
            connect(banner, &AppErrorBanner::actionTriggered, this,
                    [this, text] { applyRemedy(text); });
        }
        // Set on kept banners too: the remedy and the busy state can change while the text stays
        // the same.
        banner->setActionTitle(wanted.remedy == DeploymentErrorsViewModel::Remedy::none
                                   ? std::nullopt
                                   : std::optional(wanted.remedyTitle));
        banner->setActionDisabled(state.isBusy);
        next.emplace_back(text, banner);
    }
    for (const auto& [text, banner] : m_banners)
        delete banner;
    m_banners = std::move(next);
    // All banners leave the column before any is added, because addWidget() appends; adding them
    // in list order then gives the new order.
    for (const auto& [text, banner] : m_banners)
        m_column->removeWidget(banner);
    for (const auto& [text, banner] : m_banners)
        m_column->addWidget(banner);
    // Without a parent, show() would open the list as a window of its own, so it waits until it
    // has one.
    if (m_banners.empty())
        hide();
    else if (isHidden() && parentWidget() != nullptr)
        show();
}

void DeploymentErrorList::dismiss(const QString& text) {
    if (const DeploymentErrorsViewModel::Banner* banner = bannerWithText(m_viewModel, text))
        m_viewModel.dismiss(banner->message);
}

void DeploymentErrorList::applyRemedy(const QString& text) {
    if (const DeploymentErrorsViewModel::Banner* banner = bannerWithText(m_viewModel, text))
        m_viewModel.applyRemedy(banner->message);
}

} // namespace vistrel
