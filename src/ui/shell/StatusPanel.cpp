#include "ui/shell/StatusPanel.h"

#include "app/viewmodels/StatusViewModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/StatusPill.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/shell/AppController.h"
#include "ui/shell/BrandPicture.h"
#include "ui/shell/StatusIndicator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

StatusPanel::StatusPanel(StatusViewModel& status, AppController& controller)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_viewModel(status)
    , m_controller(controller)
    , m_profile(new QLabel)
    , m_pill(new StatusPill)
    , m_percent(new QLabel)
    , m_bar(new QProgressBar)
    , m_status(new QLabel)
    , m_open(new QPushButton)
    , m_action(new QPushButton)
    , m_quit(new QPushButton) {
    setObjectName(QStringLiteral("statusPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    // In the dark look the lettering sits on the cartouche's white plate, or it would not read.
    auto* brandGroup = new QWidget;
    auto* brandRow = new QHBoxLayout(brandGroup);
    brandRow->setContentsMargins(0, 0, 0, 0);
    brandRow->setSpacing(10);
    brandRow->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(34, 34)));
    auto* brand = new QVBoxLayout;
    brand->setSpacing(1);
    brand->addWidget(new VistrelWordmark(18));
    m_profile->setObjectName(QStringLiteral("profile"));
    // A profile's name is the user's text, never markup.
    m_profile->setTextFormat(Qt::PlainText);
    m_profile->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_profile, AppFont::caption());
    brand->addWidget(m_profile);
    brandRow->addLayout(brand);
    header->addWidget(new BrandCartoucheModifier(brandGroup));
    header->addStretch();
    header->addWidget(m_pill);
    layout->addLayout(header);

    m_percent->setObjectName(QStringLiteral("percent"));
    setAppFont(m_percent, AppFont::fixed(28, QFont::Bold).withMonospacedDigits());
    layout->addWidget(m_percent);
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_status, AppFont::caption());
    layout->addWidget(m_status);

    auto* actions = new QHBoxLayout;
    m_open->setObjectName(QStringLiteral("open"));
    actions->addWidget(m_open);
    actions->addStretch();
    m_action->setObjectName(QStringLiteral("action"));
    setNativeButtonVariant(m_action, NativeButtonVariant::prominent);
    actions->addWidget(m_action);
    layout->addLayout(actions);
    m_quit->setObjectName(QStringLiteral("quit"));
    setNativeButtonVariant(m_quit, NativeButtonVariant::textOnly);
    auto* quitRow = new QHBoxLayout;
    quitRow->addStretch();
    quitRow->addWidget(m_quit);
    layout->addLayout(quitRow);

    connect(m_open, &QPushButton::clicked, this, [this] {
        close();
        m_viewModel.showDeployment();
        m_controller.showMainWindow();
    });
    connect(m_action, &QPushButton::clicked, this, &StatusPanel::act);
    connect(m_quit, &QPushButton::clicked, this, [this] {
        close();
        QTimer::singleShot(0, &m_controller, &AppController::requestQuit);
    });
    connect(&m_viewModel, &StatusViewModel::changed, this, &StatusPanel::refresh);
    qApp->installEventFilter(this);
    refresh();
}

StatusPanel::~StatusPanel() {
    qApp->removeEventFilter(this);
}

QRect StatusPanel::placement(QPoint pointer, QSize size, const QRect& available) {
    constexpr int margin = 8;
    constexpr int gap = 6;
    const bool trayAtTop = pointer.y() < available.center().y();
    int x = pointer.x() - size.width() / 2;
    x = std::max(available.left() + margin,
                 std::min(x, available.left() + available.width() - size.width() - margin));
    int y = trayAtTop ? pointer.y() + gap : pointer.y() - gap - size.height();
    y = std::max(available.top() + margin,
                 std::min(y, available.top() + available.height() - size.height() - margin));
    return {QPoint(x, y), size};
}

void StatusPanel::showAt(QPoint pointer) {
    refresh();
    adjustSize();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QSize size(std::max(width(), 400), std::max(sizeHint().height(), 240));
    setGeometry(placement(pointer, size,
                          screen != nullptr ? screen->availableGeometry() : QRect(pointer, size)));
    show();
    raise();
    activateWindow();
}

void StatusPanel::toggleAt(QPoint pointer) {
    if (isVisible())
        close();
    else
        showAt(pointer);
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible())
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true; // the key ends here
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() != this)
            close(); // and the press still acts where it landed
    }
    return false;
}

void StatusPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
    QWidget::changeEvent(event);
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(shape, palette().color(QPalette::Window));
    painter.setPen(designColor(DesignColor::quaternaryLabel, palette()));
    painter.drawPath(shape);
}

void StatusPanel::act() {
    if (m_viewModel.state().phase.isBusy()) {
        m_viewModel.stop();
        return;
    }
    const bool waitsInMainWindow = m_viewModel.state().combinedTransfer
                                       ? m_viewModel.analyzeAndTransfer()
                                       : m_viewModel.confirmTransfer();
    if (waitsInMainWindow) {
        close();
        m_viewModel.showDeployment();
        m_controller.showMainWindow();
    }
}

void StatusPanel::refresh() {
    const StatusViewModel::State& state = m_viewModel.state();
    const AppLanguage language = state.language;
    const auto localized = [language](const QString& french) {
        return localizedText(french, language);
    };
    m_profile->setText(state.hasSelectedProfile ? state.profileName
                                                : localized(Fr::text("Aucun profil enregistré")));
    m_pill->setState(state.connectionState, state.protocol);
    const double fraction =
        state.showsAnalysisProgress ? state.analysisProgress.fraction : state.progress.fraction();
    m_percent->setText(QLocale().toString(static_cast<int>(std::lround(fraction * 100))) +
                       QStringLiteral(" %"));
    m_bar->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000)));
    m_status->setText(statusSummary(state));
    m_open->setText(localized(Fr::text("Ouvrir Vistrel")));
    if (state.phase.isBusy()) {
        m_action->setText(localized(Fr::text("Arrêter")));
        m_action->setEnabled(true);
    } else if (state.combinedTransfer) {
        m_action->setText(localized(state.transferCommandTitle));
        m_action->setEnabled(state.transferCommandEnabled);
    } else {
        m_action->setText(localized(Fr::text("Lancer un transfert")));
        m_action->setEnabled(state.canTransfer);
        m_action->setToolTip(
            localized(Fr::text("Une analyse terminée est nécessaire avant le transfert.")));
    }
    m_quit->setText(localized(Fr::text("Quitter Vistrel")));
    m_quit->setVisible(AppController::keepsRunningWhenWindowClosed(
        state.keepRunningWhenWindowClosed, m_controller.trayAvailable()));
}

} // namespace vistrel
