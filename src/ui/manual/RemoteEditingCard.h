#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

class BrandLinkButtonStyle;
class RemoteEditingViewModel;
struct RemoteEditingSession;

// Under the transfer queue: the server files being edited in local applications, where each
// stands and what may be done with it (send, reopen, compare and replace after a conflict,
// finish), and the end of all of them. No space at all without a tracked file. The three
// confirmations hold a session's id, not the session: one finished meanwhile makes the answer
// do nothing.
class RemoteEditingCard final : public QWidget {
    Q_OBJECT
public:
    explicit RemoteEditingCard(RemoteEditingViewModel& viewModel, QWidget* parent = nullptr);
    ~RemoteEditingCard() override;

    // The row of a session, for tests and pictures.
    QWidget* row(const QUuid& id) const;
    QMessageBox* confirmation() const { return m_confirmation; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void rebuildRows();
    QWidget* makeRow(const RemoteEditingSession& session);
    void confirm(const QString& name, const QString& title, const QString& message,
                 const QString& destructive, std::function<void()> onDestructive,
                 const QString& other = {}, std::function<void()> onOther = {});
    void finishAll();
    void retranslate();

    RemoteEditingViewModel& m_viewModel;
    QLabel* m_title;
    QLabel* m_count;
    QPushButton* m_finishAll;
    QLabel* m_workspace;
    QLabel* m_automatic;
    BrandLinkButtonStyle* m_settings;
    QVBoxLayout* m_rows;
    // The title line, which puts "Tout terminer" under the title when the card is narrow.
    QWidget* m_header = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace vistrel
