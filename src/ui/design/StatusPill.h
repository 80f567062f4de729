#pragma once

#include "model/ConnectionState.h"
#include "ui/design/DesignColor.h"

#include <QWidget>

namespace vistrel {

// The colour of a connection state: orange to approve a host key and for trusted plain FTP,
// red failed, secondary disconnected, blue checking, green trusted.
DesignColor statusPillColor(ConnectionState::Kind state, RemoteProtocol protocol);
// The same colour as the pill's words are written in: deep enough to read on the pill.
DesignColor statusPillTextColor(ConnectionState::Kind state, RemoteProtocol protocol);

// How much of the state's colour tints the pill behind its words.
inline constexpr double statusPillTintOpacity = 0.11;

// The capsule that tells the state of the connection to the profile's destination in a word
// and a colour. Its tooltip repeats its title. Made actionable, it takes clicks, Return and
// Space (and the focus, which it rings) and says so in its tooltip: the screen shows what it
// stands for.
class StatusPill final : public QWidget {
    Q_OBJECT
public:
    explicit StatusPill(QWidget* parent = nullptr);

    void setState(const ConnectionState& state, RemoteProtocol protocol);
    QString title() const { return m_title; }
    DesignColor color() const { return statusPillColor(m_state.kind(), m_protocol); }
    // `action` is a key text that says what a press shows; empty, the pill takes no press.
    void setAction(const QString& action);
    bool isActionable() const { return !m_action.isEmpty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void activated();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();

    ConnectionState m_state;
    RemoteProtocol m_protocol = RemoteProtocol::sftp;
    QString m_title;
    QString m_action;
};

} // namespace vistrel
