#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "ui/deployment/DeploymentSheet.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

#include <initializer_list>

namespace vistrel {

class BusyIndicator;
class SymbolIcon;

// A sheet of the data page: it words its texts again when the window's language changes and
// recolours them with the look.
class ArchiveSheet : public DeploymentSheet {
    Q_OBJECT
public:
    using DeploymentSheet::DeploymentSheet;

protected:
    virtual void retranslate() = 0;
    virtual void recolour() = 0;
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

    // The sheet's column, `margin` on every side.
    QVBoxLayout* makeColumn(int margin, int spacing);
    // The row at the bottom: the busy indicator (if any) at the start, the buttons at the end.
    static QHBoxLayout* makeButtonRow(BusyIndicator* busy,
                                      std::initializer_list<QPushButton*> buttons);
};

// A text led by a symbol as tall as its first line: the titles of the data page's cards and
// sheets, the lines of the reset sheet's lists. The text wraps, shown as it is.
class SymbolLabel final : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(Symbol symbol, DesignColor color, const QString& objectName,
                QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    SymbolIcon* icon() const { return m_icon; }
    void setSymbol(Symbol symbol, DesignColor color);
    void setText(const QString& text);
    QString text() const;
    void setTextFont(const AppFont& font);
    void setSpacing(int spacing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitIcon();

    SymbolIcon* m_icon;
    QLabel* m_label;
};

// The section titles of the page's cards: 15 points, semibold.
AppFont sectionTitleFont();
// The sheets' titles: title 2, bold.
AppFont sheetTitleFont();

// A note in the caption style, as many lines as it needs; its colour is the caller's.
QLabel* makeNote(const QString& objectName, QWidget* parent = nullptr);

// A button of a sheet: never pressed by Return; `prominent` fills it (in `fill`).
QPushButton* makeSheetButton(const QString& objectName, bool prominent = false,
                             DesignColor fill = DesignColor::accentFill, QWidget* parent = nullptr);

// The date and time of the newest kept version, as the language's locale writes them.
QString keptVersionDate(Date date, AppLanguage language);

} // namespace vistrel
