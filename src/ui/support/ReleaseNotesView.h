#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;

namespace vistrel {

// The release notes: every release, newest first, its version and date in the interface
// language, then its notes, each with a green check.
class ReleaseNotesView final : public QWidget {
    Q_OBJECT
public:
    explicit ReleaseNotesView(QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QScrollArea* m_scroll;
    QLabel* m_title;
    struct Release {
        QLabel* version;
        QLabel* date;
        QList<QLabel*> items;
    };
    QList<Release> m_releases;
};

} // namespace vistrel
