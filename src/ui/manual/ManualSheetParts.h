#pragma once

#include "ui/design/AppFont.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class BusyIndicator;
class ManualSheetsViewModel;

// A title of at most two lines, broken anywhere a long name needs it, and cut in the middle
// when two lines cannot hold it.
class MiddleElidedTitle final : public QWidget {
    Q_OBJECT
public:
    explicit MiddleElidedTitle(int lines, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // What is drawn at `width`: the whole text, or its two ends around "…".
    QString shownText(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int linesAt(const QString& text, int width) const;

    int m_lines;
    QString m_text;
};

// The paths of a deletion: one row per path with a bullet, in a fixed font, selectable,
// wrapping, a divider between two rows, on a tinted rounded box. It is as high as its lines up
// to `maximumHeight` and scrolls beyond, so a plan of a hundred thousand paths opens at once.
class ManualPathBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ManualPathBox(const QStringList& paths, QWidget* parent = nullptr);

    qsizetype pathCount() const { return m_count; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int contentHeight() const;

    qsizetype m_count;
};

// Shown while the model looks for protected, internal and excluded items among those chosen
// for deletion: a spinner, what it does, and "Annuler".
class ManualDeletionInspectionBar final : public QWidget {
    Q_OBJECT
public:
    explicit ManualDeletionInspectionBar(ManualSheetsViewModel& viewModel,
                                         QWidget* parent = nullptr);

    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void retranslate();

    ManualSheetsViewModel& m_viewModel;
    BusyIndicator* m_busy;
    QLabel* m_text;
    QPushButton* m_cancel;
};

} // namespace vistrel
