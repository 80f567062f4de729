#pragma once

#include <QHash>
#include <QPixmap>
#include <QUuid>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vistrel {

class BusyIndicator;
class FeedbackViewModel;
class SymbolIcon;

// The captures of the feedback form: the zone screenshots are dropped on, with a thumbnail
// per capture (each with its remove button), the buttons that add one from a file or the
// clipboard while fewer than three are attached, the rules, the last message about a capture
// and the reminder to hide passwords and clients' data.
class FeedbackCaptures final : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackCaptures(FeedbackViewModel& viewModel, QWidget* parent = nullptr);

    QWidget* dropZone() const { return m_zone; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* pasteButton() const { return m_paste; }
    QLabel* message() const { return m_message; }
    // The thumbnails, in order, and the remove buttons beside them.
    QList<QWidget*> thumbnails() const;
    bool isDropTargeted() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void retranslate();
    void recolour();
    const QPixmap& thumbnail(const QUuid& id, const QByteArray& jpeg);

    FeedbackViewModel& m_viewModel;
    QLabel* m_title;
    QWidget* m_zone;
    QHBoxLayout* m_row;
    QList<QWidget*> m_thumbnails;
    BusyIndicator* m_busy;
    QWidget* m_buttons;
    QPushButton* m_add;
    QPushButton* m_paste;
    QLabel* m_help;
    QLabel* m_message;
    SymbolIcon* m_warningIcon;
    QLabel* m_warning;
    // Decoded once per capture; the form is redrawn at every keystroke.
    QHash<QUuid, QPixmap> m_decoded;
};

} // namespace vistrel
