#include "ui/deployment/RemoteHousekeepingBanners.h"

#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HousekeepingBanner.h"

#include <QEvent>
#include <QVBoxLayout>

namespace vistrel {

RemoteHousekeepingBanners::RemoteHousekeepingBanners(RemoteHousekeepingViewModel& viewModel,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_column(new QVBoxLayout(this))
    , m_names(new HousekeepingBanner(this))
    , m_uploads(new HousekeepingBanner(this)) {
    setObjectName(QStringLiteral("remoteHousekeepingBanners"));
    m_names->setObjectName(QStringLiteral("remoteNamesBanner"));
    m_uploads->setObjectName(QStringLiteral("interruptedUploadsBanner"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    m_column->addWidget(m_names);
    m_column->addWidget(m_uploads);
    connect(m_names, &HousekeepingBanner::triggered, this,
            [this] { m_viewModel.request(RemoteHousekeepingKind::names); });
    connect(m_uploads, &HousekeepingBanner::triggered, this,
            [this] { m_viewModel.request(RemoteHousekeepingKind::interruptedUploads); });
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
    const RemoteHousekeepingViewModel::BannerTexts names =
        RemoteHousekeepingViewModel::namesBanner(state.nameCount, language, tables);
    m_names->setTexts(names.title, names.detail, names.button);
    const RemoteHousekeepingViewModel::BannerTexts uploads =
        RemoteHousekeepingViewModel::uploadsBanner(state.uploadCount, state.isLocalTarget, language,
                                                   tables);
    m_uploads->setTexts(uploads.title, uploads.detail, uploads.button);
    m_names->setActionEnabled(state.canRun);
    m_uploads->setActionEnabled(state.canRun);
    m_names->setVisible(state.showsNamesBanner);
    m_uploads->setVisible(state.showsUploadsBanner);
    const bool shown = state.showsNamesBanner || state.showsUploadsBanner;
    if (!shown)
        hide();
    else if (isHidden() && parentWidget() != nullptr)
        show();
}

void RemoteHousekeepingBanners::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace vistrel
