#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vistrel {

class ConnectionStatusControl;
class ConnectionStatusViewModel;
class FittingRow;

// The title area of the deployment screen, the profile editor and the manual screen: a large
// title, the subtitle lines (by default the profile in use) and, while a profile is selected
// and the screen wants it, the connection's state with its test button beside the title, or
// under it at the trailing edge when the two do not fit side by side.
class DeploymentHeader final : public QWidget {
    Q_OBJECT
public:
    // `title` and `subtitleLines` are keys.
    DeploymentHeader(ConnectionStatusViewModel& viewModel, QString title, QStringList subtitleLines,
                     bool showsConnection, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    // The line under the title: the first subtitle, or the profile in use.
    QLabel* firstLine() const { return m_firstLine; }
    ConnectionStatusControl* status() const { return m_status; }
    bool statusBesideTitle() const;
    // Other lines under the title (keys); the profile editor's follow the kind of destination.
    void setSubtitleLines(QStringList subtitleLines);

protected:
    void changeEvent(QEvent* event) override;

private:
    void makeFurtherLines();
    void follow();

    ConnectionStatusViewModel& m_viewModel;
    QString m_titleKey;
    QStringList m_subtitleKeys;
    bool m_showsConnection;
    FittingRow* m_row;
    QLabel* m_title;
    QLabel* m_firstLine;
    QVBoxLayout* m_lines;
    QList<QLabel*> m_furtherLines;
    ConnectionStatusControl* m_status;
};

} // namespace vistrel
