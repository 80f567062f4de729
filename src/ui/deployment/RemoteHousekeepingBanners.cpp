/*
 * Keeps a column of banners in step with a view model. The constructor builds the banners and
 * sends a click on one back to the model as a request for its kind. From then on the model's
 * change signal and the widget's own language change both lead to refresh(), which rereads the
 * whole state and rewrites texts, enabled flags and visibility. No copy of that state is kept
 * here.
 */
#include "ui/deployment/RemoteHousekeepingBanners.h"

#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HousekeepingBanner.h"

#include <QEvent>
#include <QVBoxLayout>

namespace vistrel {

RemoteHousekeepingBanners::RemoteHousekeepingBanners(RemoteHousekeepingViewModel& viewModel,
                                                     std::optional<RemoteHousekeepingKind> only,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("remoteHousekeepingBanners"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    // `kind` is captured by value in the click handler, which runs long after this constructor has
    // returned.
    const auto banner = [this](const QString& name, RemoteHousekeepingKind kind) {
        auto* made = new HousekeepingBanner(this);
        made->setObjectName(name);
        m_column->addWidget(made);
        connect(made, &HousekeepingBanner::triggered, this,
                [this, kind] { m_viewModel.request(kind); });
        return made;
    };
    // An empty optional differs from every kind, so without `only` both tests pass and both
    // banners are built. With `only` set to names, the second test fails and m_uploads stays null,
    // which refresh() checks for.
    if (only != RemoteHousekeepingKind::interruptedUploads)
        m_names = banner(QStringLiteral("remoteNamesBanner"), RemoteHousekeepingKind::names);
    if (only != RemoteHousekeepingKind::names)
        m_uploads = banner(QStringLiteral("interruptedUploadsBanner"),
                           RemoteHousekeepingKind::interruptedUploads);
    connect(&viewModel, &ViewModel::changed, this, &RemoteHousekeepingBanners::refresh);
    refresh();
}

void RemoteHousekeepingBanners::setSpacing(int spacing) {
    m_column->setSpacing(spacing);
}

void RemoteHousekeepingBanners::refresh() {
    const RemoteHousekeepingViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    bool shown = false;
    if (m_names != nullptr) {
        const RemoteHousekeepingViewModel::BannerTexts names =
            RemoteHousekeepingViewModel::namesBanner(state.nameCount, language, tables);
        m_names->setTexts(names.title, names.detail, names.button);
        m_names->setActionEnabled(state.canRun);
        m_names->setVisible(state.showsNamesBanner);
        shown = state.showsNamesBanner;
    }
    if (m_uploads != nullptr) {
        const RemoteHousekeepingViewModel::BannerTexts uploads =
            RemoteHousekeepingViewModel::uploadsBanner(state.uploadCount, state.isLocalTarget,
                                                       language, tables);
        m_uploads->setTexts(uploads.title, uploads.detail, uploads.button);
        m_uploads->setActionEnabled(state.canRun);
        m_uploads->setVisible(state.showsUploadsBanner);
        shown = shown || state.showsUploadsBanner;
    }
    // show() is held back without a parent, because a parentless widget would open as a window of
    // its own.
    if (!shown)
        hide();
    else if (isHidden() && parentWidget() != nullptr)
        show();
}

// The banner texts are looked up inside refresh(), so a new language needs nothing more than
// another pass.
void RemoteHousekeepingBanners::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace vistrel
