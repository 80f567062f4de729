#include "ui/shell/SecondaryWindows.h"

#include "app/LocalHelp.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/shell/AboutView.h"
#include "ui/shell/AppController.h"
#include "ui/shell/WelcomeView.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/shell/WindowTitles.h"
#include "ui/support/HelpView.h"
#include "ui/support/ReleaseNotesView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace vistrel {

namespace {

struct WindowSizes {
    const char* identifier;
    QSize size;
    QSize minimum;
};

constexpr WindowSizes secondaryWindows[] = {
    {"about", {620, 520}, {420, 380}},
    {"release-notes", {700, 620}, {460, 360}},
    {"welcome", {1140, 900}, {650, 480}},
    {"user-guide", {960, 760}, {620, 480}},
};

// The title bar's room kept under a window's content before the desktop says how tall its
// frame is.
constexpr int secondaryWindowTitleBarAllowance = 48;

// Keeps a secondary window's frame inside the screen's free area once the window manager has
// framed it: placed where it likes, a window as tall as the screen pushed its last lines
// ("Commencer") under the bottom edge.
class SecondaryWindowPlacement final : public QObject {
public:
    explicit SecondaryWindowPlacement(QWidget* window)
        : QObject(window)
        , m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isVisible()) {
            m_window->removeEventFilter(this);
            fit();
            deleteLater();
        }
        return false;
    }

private:
    void fit() {
        const QScreen* screen = m_window->screen();
        if (screen == nullptr)
            return;
        const QRect available = screen->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        const QSize decoration = frame.size() - m_window->size();
        if (available.contains(frame))
            return;
        const QSize content = (available.size() - decoration)
                                  .boundedTo(m_window->size())
                                  .expandedTo(m_window->minimumSize());
        m_window->resize(content);
        m_window->move(centredFramePosition(content + decoration, available));
    }

    QWidget* m_window;
};

// The window of `identifier` around its page, in the interface language and text size.
QWidget* makeWindow(const QString& identifier, const WindowSizes& sizes, ShellViewModel& shell,
                    AppController& controller) {
    auto* window = new QWidget;
    window->setObjectName(identifier);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMinimumSize(sizes.minimum);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize opening = openingSize(sizes.size, sizes.minimum, available);
    window->resize(opening);
    // Centred as the desktop centres a new window; a window's position is its frame's.
    if (available.isValid()) {
        window->move(
            centredFramePosition(opening + QSize(0, secondaryWindowTitleBarAllowance), available));
    }
    new SecondaryWindowPlacement(window);
    // Setting the size again would resolve every font of the window for nothing.
    auto textSize = std::make_shared<std::optional<AppTextSize>>();
    const auto retitle = [window, identifier, &shell, textSize] {
        const ShellViewModel::State& state = shell.state();
        setEnvironmentLanguage(window, state.language);
        window->setWindowTitle(windowTitle(identifier, state.language));
        if (*textSize != state.textSize) {
            *textSize = state.textSize;
            setEnvironmentTextSize(window, state.textSize);
        }
    };
    retitle();
    auto* layout = new QVBoxLayout(window);
    if (identifier == QStringLiteral("welcome")) {
        layout->setContentsMargins(0, 0, 0, 0);
        auto* welcome = new WelcomeView(shell, window);
        layout->addWidget(welcome);
        QObject::connect(welcome, &WelcomeView::started, window, [window, &controller] {
            controller.openWindow(QStringLiteral("main"));
            window->close();
        });
        // "Commencer" is the window's default button: Return presses it from anywhere.
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
            QObject::connect(new QShortcut(key, window), &QShortcut::activated,
                             welcome->startButton(), &QAbstractButton::click);
    } else if (identifier == QStringLiteral("about")) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new AboutView(shell, AboutResources::installed(), window));
    } else if (identifier == QStringLiteral("release-notes")) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ReleaseNotesView(window));
    } else if (identifier == QStringLiteral("user-guide")) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new HelpView(shell, bundledHelpRoot(), window));
    } else {
        // Only the windows of the table are registered, and each has its page above.
        Q_ASSERT_X(false, "makeWindow", qPrintable(identifier));
    }
    // Closed with the keys any secondary window of the desktop answers to.
    for (const QKeySequence& key :
         QKeySequence::keyBindings(QKeySequence::Close) + QList{QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window,
                         &QWidget::close);
    QObject::connect(&shell, &ShellViewModel::changed, window, retitle);
    return window;
}

} // namespace

QSize openingSize(QSize size, QSize minimum, const QRect& available) {
    if (!available.isValid())
        return size;
    // The desktop's title bar comes on top of the content; its height is not known before the
    // window is shown, so room is kept for a usual one.
    const QSize room(available.width(), available.height() - secondaryWindowTitleBarAllowance);
    return size.boundedTo(room).expandedTo(minimum);
}

QPoint centredFramePosition(QSize frame, const QRect& available) {
    const QPoint centred(available.x() + (available.width() - frame.width()) / 2,
                         available.y() + (available.height() - frame.height()) / 2);
    // A frame larger than the area keeps its top left corner (and its title bar) on it.
    return {std::max(available.x(), centred.x()), std::max(available.y(), centred.y())};
}

void registerSecondaryWindows(WindowRegistry& windows, ShellViewModel& shell,
                              AppController& controller) {
    for (const WindowSizes& sizes : secondaryWindows) {
        const QString identifier = QString::fromLatin1(sizes.identifier);
        windows.registerWindow(identifier, [identifier, sizes, &shell, &controller] {
            return makeWindow(identifier, sizes, shell, controller);
        });
    }
}

} // namespace vistrel
