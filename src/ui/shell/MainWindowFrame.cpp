/*
 * Chooses where the main window opens and stores where it was left. restore() reads the stored
 * text through decode(), fits the result to the screen with clamp(), and falls back on
 * defaultFrame() when nothing usable is stored; save() writes the text that decode() reads back.
 */
#include "ui/shell/MainWindowFrame.h"

#include "app/SettingsStore.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vistrel::mainWindowFrame {

// On an available area of 1440 x 900 at the origin this gives 1080 x 810 at (180, 45). On one 1000
// wide, three quarters would be 750, so the minimum of 795 applies.
QRect defaultFrame(const QRect& available) {
    const int width =
        std::min(std::max(minimumSize.width(), int(available.width() * 0.75)), available.width());
    const int height =
        std::min(std::max(minimumSize.height(), int(available.height() * 0.9)), available.height());
    return {available.x() + (available.width() - width) / 2,
            available.y() + (available.height() - height) / 2, width, height};
}

QRect clamp(const QRect& frame, const QRect& available) {
    const int width = std::min(std::max(frame.width(), minimumSize.width()), available.width());
    const int height = std::min(std::max(frame.height(), minimumSize.height()), available.height());
    // Computed from the width because QRect::right() is one less than x + width. On 1440 x 900, an
    // 800 x 600 frame at (1200, 700) moves to (640, 300).
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    const int x = std::min(std::max(frame.x(), available.x()), right - width);
    const int y = std::min(std::max(frame.y(), available.y()), bottom - height);
    return {x, y, width, height};
}

QString encode(const QRect& frame) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

std::optional<QRect> decode(const QString& text) {
    // At most six digits a number, so toInt() cannot overflow; only the position may be negative.
    static const QRegularExpression form(
        QStringLiteral("^(-?\\d{1,6}) (-?\\d{1,6}) (\\d{1,6}) (\\d{1,6})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QRect frame(match.captured(1).toInt(), match.captured(2).toInt(),
                      match.captured(3).toInt(), match.captured(4).toInt());
    // The pattern lets a size of 0 through.
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

void restore(QWidget& window, SettingsStore& store, bool sizeOnly) {
    const QStringList keys = store.keys();
    // A frame already under storageKey wins: the former entry is then neither copied nor removed.
    if (!keys.contains(storageKey) && keys.contains(formerStorageKey)) {
        store.copyEntry(formerStorageKey, storageKey);
        store.remove(formerStorageKey);
    }
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    // Bounded by the screen, or the minimum could force the window to be larger than the area
    // clamp() allows.
    window.setMinimumSize(minimumSize.boundedTo(available.size()));
    const std::optional<QString> stored = store.string(storageKey);
    const std::optional<QRect> saved = stored ? decode(*stored) : std::nullopt;
    const QRect frame = saved ? clamp(*saved, available) : defaultFrame(available);
    window.resize(frame.size());
    if (!sizeOnly)
        window.move(frame.topLeft());
}

void save(const QWidget& window, SettingsStore& store) {
    // pos() and size() are the values that move() and resize() take back in restore().
    store.setValue(storageKey, encode(QRect(window.pos(), window.size())));
}

} // namespace vistrel::mainWindowFrame
