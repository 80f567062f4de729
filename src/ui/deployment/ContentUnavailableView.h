#pragma once

#include "ui/design/Symbol.h"

#include <QWidget>

class QLabel;

namespace vistrel {

// A card's message for content it has none of: a large symbol, a title and a description,
// centred, at least `minimumHeight` high. Texts are keys worded in the window's language.
class ContentUnavailableView final : public QWidget {
    Q_OBJECT
public:
    explicit ContentUnavailableView(int minimumHeight, QWidget* parent = nullptr);

    void setContent(Symbol symbol, const QString& titleKey, const QString& descriptionKey);
    QLabel* title() const { return m_title; }
    QLabel* description() const { return m_description; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_description;
    Symbol m_symbolName = Symbol::docTextMagnifyingglass;
    QString m_titleKey;
    QString m_descriptionKey;
};

} // namespace vistrel
