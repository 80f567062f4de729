/*
 * Shows the connection's state in a pill next to one of two round buttons, and asks the view model
 * for a connection test when a button is clicked. Both buttons exist from construction on;
 * follow() reads the view model's state and decides which one is shown, whether they are enabled
 * and whether the pill carries an action. It runs at construction, on each change the view model
 * signals and on setShowsReason(), whose flag is the only state kept here. The view model is held
 * by reference, so it has to outlive the control.
 */
#include "ui/deployment/ConnectionStatusControl.h"

#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/StatusPill.h"
#include "ui/design/TargetFolderIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {

constexpr int buttonSide = 36;

// The local target's check: the target-folder icon in blue on the same tinted circle as the
// server's button, the whole circle answering presses.
class TargetFolderButton final : public BrandButtonStyle {
public:
    // paintEvent() takes its tint from hoverAmount(), so a hover change has to ask for a repaint.
    // qOverload<>() picks the update() without arguments among QWidget's overloads.
    TargetFolderButton() {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &BrandButtonStyle::hoverChanged, this, qOverload<>(&QWidget::update));
    }
    // Takes the translation key, not the worded text: the key is kept so that a language change
    // can word it again.
    void setLabel(QString key) {
        m_label = std::move(key);
        retranslate();
    }
    QSize sizeHint() const override { return QSize(buttonSide, buttonSide); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Compares squared distances from the centre, so the corners of the square widget take no
    // press. At 36 by 36 the radius is 18: an offset of (12, 12) gives 288 against 324 and hits,
    // (14, 14) gives 392 and misses.
    bool hitButton(const QPoint& position) const override {
        const QPointF offset = QPointF(position) - QRectF(rect()).center();
        const qreal radius = std::min(width(), height()) / 2.0;
        return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LocaleChange)
            retranslate();
        BrandButtonStyle::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The two dimmings multiply, so a disabled button has half of whatever opacity the pressed
        // state gives.
        painter.setOpacity(pressedOpacity() * (isEnabled() ? 1.0 : 0.5));
        const QColor blue = designColor(DesignColor::brandBlue, palette());
        HoverDecorationSpec spec;
        spec.kind = HoverDecorationSpec::Kind::tint;
        spec.color = DesignColor::brandBlue;
        spec.opacity = 0.11;
        spec.stroke = 0.15;
        const HoverLook look = hoverLook(spec, hoverAmount());
        const qreal side = std::min(width(), height());
        const QRectF circle(QRectF(rect()).center() - QPointF(side / 2, side / 2),
                            QSizeF(side, side));
        QPainterPath shape;
        // The half-pixel inset leaves room for the outline, whose pen is centred on the path; on
        // the very edge its outer half would be clipped.
        shape.addEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.fillPath(shape, withOpacity(blue, look.fillOpacity));
        painter.setPen(QPen(withOpacity(blue, look.strokeOpacity), 0.5));
        painter.drawPath(shape);
        if (hasFocus()) {
            // Centred 1.5 inside the circle's edge, the ring of width 2 covers 0.5 to 2.5 and
            // stays within the widget.
            painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
            painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        // The symbol at 17 points of the font, as the circle's content.
        const qreal icon = std::round(17 * textSizeScale(environmentTextSize(this)));
        paintTargetFolderIcon(
            painter, QRectF(circle.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)),
            blue);
    }

private:
    // The button paints only an icon, so its wording reaches the user through the tooltip and the
    // accessible name.
    void retranslate() {
        const QString text = environmentText(this, m_label);
        setToolTip(text);
        setAccessibleName(text);
    }

    QString m_label;
};

} // namespace

ConnectionStatusControl::ConnectionStatusControl(ConnectionStatusViewModel& viewModel,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_pill(new StatusPill)
    , m_serverButton(new ManualRoundButton(ManualGlyph::connection, DesignColor::brandBlue,
                                           Fr::text("Tester la connexion"), buttonSide))
    , m_folderButton(new TargetFolderButton) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_pill->setObjectName(QStringLiteral("connectionPill"));
    row->addWidget(m_pill, 0, Qt::AlignVCenter);
    m_serverButton->setObjectName(QStringLiteral("testConnection"));
    m_folderButton->setObjectName(QStringLiteral("checkTargetFolder"));
    // The member is a BrandButtonStyle pointer, as TargetFolderButton is known only in this file;
    // the cast holds because the initializer list creates exactly that type.
    static_cast<TargetFolderButton*>(m_folderButton)
        ->setLabel(Fr::text("Vérifier le dossier local cible"));
    for (BrandButtonStyle* button : {m_serverButton, m_folderButton}) {
        row->addWidget(button, 0, Qt::AlignVCenter);
        connect(button, &QAbstractButton::clicked, this, [this] { m_viewModel.testConnection(); });
    }
    connect(m_pill, &StatusPill::activated, this, &ConnectionStatusControl::reasonRequested);
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ConnectionStatusControl::follow);
}

void ConnectionStatusControl::setShowsReason(bool shows) {
    m_showsReason = shows;
    follow();
}

// Applies the same protocol test as follow() instead of asking isVisible(), which would be false
// for both buttons while the window is not shown.
BrandButtonStyle* ConnectionStatusControl::testButton() const {
    return m_viewModel.state().protocol == RemoteProtocol::local ? m_folderButton : m_serverButton;
}

void ConnectionStatusControl::follow() {
    const ConnectionStatusViewModel::State& state = m_viewModel.state();
    m_pill->setState(state.connectionState, state.protocol);
    const bool failed = state.connectionState.kind() == ConnectionState::Kind::failed;
    // Both conditions are needed: the screen must have asked for reasons, and the state must be a
    // failure. In every other case an empty title replaces the earlier one.
    m_pill->setAction(m_showsReason && failed ? Fr::text("Afficher la raison de l’échec")
                                              : QString());
    const bool local = state.protocol == RemoteProtocol::local;
    // Exactly one button is shown; the layout skips the hidden one, so it leaves no gap.
    m_serverButton->setVisible(!local);
    m_folderButton->setVisible(local);
    m_serverButton->setEnabled(state.canTestConnection);
    m_folderButton->setEnabled(state.canTestConnection);
}

} // namespace vistrel
