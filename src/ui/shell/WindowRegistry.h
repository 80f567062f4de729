#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace vistrel {

// One window per identifier ("main", "about", "release-notes", "welcome", "user-guide"):
// opening an identifier whose window exists brings that window forward (un-minimised and
// activated) instead of making a second one. A factory whose window sets WA_DeleteOnClose has
// it built afresh after the user closed it; any other window is only hidden and shown again.
class WindowRegistry final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(QObject* parent = nullptr);
    ~WindowRegistry() override;

    void registerWindow(const QString& identifier, Factory factory);
    // The window, built on first use and shown in front.
    QWidget* open(const QString& identifier);
    // The open window, or null.
    QWidget* window(const QString& identifier) const;

    static void bringForward(QWidget& window);

Q_SIGNALS:
    void windowCreated(const QString& identifier, QWidget* window);

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
};

} // namespace vistrel
