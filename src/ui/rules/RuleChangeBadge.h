#pragma once

#include <QWidget>

class QPainter;

namespace vistrel {

// The mark beside a rule, a group of rules or an own exclusion after a template was applied
// or custom rules removed: "Nouveau" or "Réactivée", green on a light green capsule. Rows of
// the lists draw it with paintChangeBadge; a group's row, a widget, shows RuleChangeBadge.
class RuleChangeBadge final : public QWidget {
    Q_OBJECT
public:
    explicit RuleChangeBadge(QWidget* parent = nullptr);

    // A French key ("Nouveau", "Réactivée"); empty hides the mark.
    void setKey(const QString& key);
    const QString& key() const { return m_key; }
    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_key;
};

// Draws the mark worded from `key` in `view`'s language, its trailing edge at `right` and
// centred on `row`; answers the leading edge left for the rest of the row (`right` itself for
// an empty key).
int paintChangeBadge(QPainter& painter, const QRect& row, int right, const QString& key,
                     const QWidget* view, const QPalette& palette);

} // namespace vistrel
