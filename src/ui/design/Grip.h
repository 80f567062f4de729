#pragma once

#include <QString>
#include <QWidget>

namespace vistrel {

// A handle the user drags up or down to give a part of a screen more or less height: a capsule
// 52 × 4 in a hit area 100 × 24 that answers in full, with the up-and-down cursor and a focus
// ring. For the keyboard and screen readers it is a slider, focusable and named by its label
// (also its tooltip): Down and a reader's increase step it by +1, Up and a reader's decrease by
// −1, as a drag down and up do. What a step, a drag or a value means is the owner's.
class Grip : public QWidget {
    Q_OBJECT
public:
    // Where the slider stands, as readers get it.
    struct Range {
        double value = 0, minimum = 0, maximum = 0, step = 0;
    };

    // `label`: the key of its tooltip and accessible name.
    Grip(const QString& objectName, QString label, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(100, 24); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    virtual Range range() const = 0;
    // The value as readers read it; the whole number by default.
    virtual QString valueText() const;
    // +1 more height for the part, −1 less.
    virtual void step(int direction) = 0;
    // A reader set this value, finite but maybe out of the range.
    virtual void requestValue(double value) = 0;
    // Tells readers the value changed.
    void announceValue(double value);
    // The signal by which the grip controls what it resizes, for readers' relations; none by
    // default.
    const char* controllingSignal() const { return m_controllingSignal; }

protected:
    void setControllingSignal(const char* signature) { m_controllingSignal = signature; }
    // Page Down +1, Page Up −1; End +1, Home −1. Whether the grip takes them: by default it
    // leaves them to its page.
    virtual bool pageBy(int direction);
    virtual bool goToLimit(int direction);
    // A drag with the left button, `translation` points down from where it was pressed.
    virtual void beginDrag() {}
    virtual void drag(double translation) = 0;
    virtual void endDrag() {}

    // The drag's press, moves and release; the label worded again in a new language.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    const char* m_controllingSignal = nullptr;
    double m_pressY = 0;
};

} // namespace vistrel
