/*
 * Creates the banners a host needs, puts them in one column and hides itself when they are all
 * hidden. The banners decide on their own visibility from the view model; the stack just looks at
 * the result after each change.
 */
#include "ui/sync/CloudBannerStack.h"

#include "app/viewmodels/CloudBannersViewModel.h"
#include "ui/sync/CloudBanners.h"

#include <QVBoxLayout>

namespace vistrel {

CloudBannerStack::CloudBannerStack(CloudBannersViewModel& viewModel, Host host, int spacing,
                                   QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("cloudBannerStack"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(spacing);
    if (host == Host::deployment) {
        m_recovered = new AppFolderRecoveredBanner(viewModel, this);
        m_restore = new CloudRestoreBanner(viewModel, this);
    }
    m_finish = new CloudProfileFinishBanner(viewModel, true, this);
    m_noFolder = new NoLocalFolderBanner(viewModel, this);
    if (host == Host::deployment)
        m_notice = new CloudSyncNoticeBanner(viewModel, this);
    // The list gives the order on screen. On the manual host three of the five pointers stay null
    // and are skipped.
    for (QWidget* banner :
         std::initializer_list<QWidget*>{m_recovered, m_restore, m_finish, m_noFolder, m_notice}) {
        if (banner)
            m_column->addWidget(banner);
    }
    // After the banners, which follow the same signal first and show or hide themselves.
    connect(&viewModel, &ViewModel::changed, this, &CloudBannerStack::follow);
    // No signal has come yet, so the first visibility is worked out by hand.
    follow();
}

QList<QWidget*> CloudBannerStack::shownBanners() const {
    QList<QWidget*> shown;
    for (QWidget* banner :
         std::initializer_list<QWidget*>{m_recovered, m_restore, m_finish, m_noFolder, m_notice}) {
        // isHidden() tells a banner's own state. isVisible() would also be false whenever the
        // stack is hidden, and the stack could then never come back.
        if (banner && !banner->isHidden())
            shown.append(banner);
    }
    return shown;
}

void CloudBannerStack::follow() {
    setVisible(!shownBanners().isEmpty());
}

} // namespace vistrel
