#pragma once

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

// A place in a screen that another part of the application fills (a banner, a card, a
// button). It takes no room, and no spacing around it, while it holds nothing or what it
// holds hides itself (a list with nothing to list, a banner whose situation is over), and
// shows once a widget is added to its layout and is not hidden.
class ScreenSlot final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenSlot(const QString& name, QWidget* parent = nullptr);

    QVBoxLayout* slotLayout() const;
    // Whether a widget was added, shown or hidden.
    bool isFilled() const;
    // Whether the screen shows the slot's content in its present state (a card meant for one
    // state only); true unless told otherwise.
    void setWanted(bool wanted);

Q_SIGNALS:
    void filledChanged(bool filled);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followContent();

    bool m_wanted = true;
    bool m_filled = false;
};

} // namespace vistrel
