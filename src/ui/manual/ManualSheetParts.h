#pragma once

#include "ui/design/AppFont.h"

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <functional>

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
// to `maximumHeight` and scrolls beyond. A long list goes into the document `rowsAPiece` rows
// a turn of the event loop, so a plan of a hundred thousand paths opens at once; a key or the
// context menu first lays the rest, so a selection or a copy covers every path.
class ManualPathBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype rowsAPiece = 2'000;

    // `shown`: how a path reads in the box, worked out as its piece goes in; the path itself
    // when none is given.
    explicit ManualPathBox(const QStringList& paths,
                           std::function<QString(const QString&)> shown = {},
                           QWidget* parent = nullptr);

    qsizetype pathCount() const { return m_count; }
    // Every path is in the document.
    bool isComplete() const { return m_laid == m_count; }
    void layRest();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int contentHeight() const;
    void layPiece(qsizetype rows);

    QStringList m_paths;
    std::function<QString(const QString&)> m_shown;
    qsizetype m_count;
    qsizetype m_laid = 0;
    QBasicTimer m_filling;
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
