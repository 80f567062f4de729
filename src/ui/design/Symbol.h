#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The symbols the interface names, each our own drawing in the glyph style (24 × 24, stroke
// 2, round caps; the ".fill" ones filled). The raw value is the published symbol name, so
// screens that were written with names use the same ones; there is no other way to ask for
// a symbol, so none can be unknown.
enum class Symbol {
    arrowDownCircle,             // "arrow.down.circle"
    arrowLeftArrowRight,         // "arrow.left.arrow.right"
    arrowTriangle2Circlepath,    // "arrow.triangle.2.circlepath"
    arrowUp,                     // "arrow.up"
    arrowUpCircle,               // "arrow.up.circle"
    arrowUpCircleFill,           // "arrow.up.circle.fill"
    arrowUpDoc,                  // "arrow.up.doc"
    chartBarFill,                // "chart.bar.fill"
    checkmarkCircleFill,         // "checkmark.circle.fill"
    checkmarkShield,             // "checkmark.shield"
    chevronLeft,                 // "chevron.left"
    chevronRight,                // "chevron.right"
    clock,                       // "clock"
    clockArrowCirclepath,        // "clock.arrow.circlepath"
    docOnDoc,                    // "doc.on.doc"
    docText,                     // "doc.text"
    docTextMagnifyingglass,      // "doc.text.magnifyingglass"
    exclamationmarkTriangleFill, // "exclamationmark.triangle.fill"
    gearshape,                   // "gearshape"
    globe,                       // "globe"
    handRaised,                  // "hand.raised"
    icloud,                      // "icloud"
    icloudAndArrowUp,            // "icloud.and.arrow.up"
    infoCircle,                  // "info.circle"
    keySlash,                    // "key.slash"
    lockShield,                  // "lock.shield"
    macwindow,                   // "macwindow"
    magnifyingglass,             // "magnifyingglass"
    network,                     // "network"
    person,                      // "person"
    personCropRectangleStack,    // "person.crop.rectangle.stack"
    power,                       // "power"
    questionmarkCircleFill,      // "questionmark.circle.fill"
    stopCircleFill,              // "stop.circle.fill"
    textformat,                  // "textformat"
    // The deployment screen's frame.
    arrowDown,             // "arrow.down"
    arrowRight,            // "arrow.right"
    checkmark,             // "checkmark"
    checkmarkCircle,       // "checkmark.circle"
    chevronDown,           // "chevron.down"
    chevronUp,             // "chevron.up"
    doc,                   // "doc"
    exclamationmark,       // "exclamationmark"
    exclamationmarkCircle, // "exclamationmark.circle"
    folderFill,            // "folder.fill"
    minus,                 // "minus"
    stopFill,              // "stop.fill"
    // The error banners, the housekeeping banners and sheet, the transfer confirmation.
    exclamationmarkTriangle, // "exclamationmark.triangle"
    folder,                  // "folder"
    lockOpenFill,            // "lock.open.fill"
    // The history page's.
    rosette,     // "rosette"
    eraser,      // "eraser"
    minusCircle, // "minus.circle"
    // The plan card and the transfer report.
    backwardEnd,         // "backward.end"
    checkmarkSquareFill, // "checkmark.square.fill"
    folderBadgeMinus,    // "folder.badge.minus"
    lockFill,            // "lock.fill"
    nosign,              // "nosign"
    square,              // "square"
    xmarkCircleFill,     // "xmark.circle.fill"
    // The data page, its sheets, the reset and vanished-library sheets.
    folderBadgePlus,          // "folder.badge.plus"
    lockDoc,                  // "lock.doc"
    lockOpen,                 // "lock.open"
    lockShieldFill,           // "lock.shield.fill"
    personCropRectangle,      // "person.crop.rectangle"
    questionmarkFolder,       // "questionmark.folder"
    squareAndArrowDown,       // "square.and.arrow.down"
    squareAndArrowUp,         // "square.and.arrow.up"
    squareAndArrowUpOnSquare, // "square.and.arrow.up.on.square"
    squareStack3dUp,          // "square.stack.3d.up"
    // The remote-change card.
    exclamationmarkArrowTriangle2Circlepath, // "exclamationmark.arrow.triangle.2.circlepath"
    // The profile editor, its tabs and the no-profile card.
    hourglass,                    // "hourglass"
    personCropRectangleBadgePlus, // "person.crop.rectangle.badge.plus"
    plus,                         // "plus"
    arrowLeft,                    // "arrow.left"
    // The rule and protection pages, and the icons of rules and legacy areas.
    archivebox,            // "archivebox"
    arrowClockwise,        // "arrow.clockwise"
    arrowCounterclockwise, // "arrow.counterclockwise"
    arrowDownDoc,          // "arrow.down.doc"
    clockBadgeCheckmark,   // "clock.badge.checkmark"
    ellipsis,              // "ellipsis"
    folderBadgePersonCrop, // "folder.badge.person.crop"
    gearshape2,            // "gearshape.2"
    key,                   // "key"
    lockSquareStack,       // "lock.square.stack"
    personBadgeKey,        // "person.badge.key"
    shieldCheckered,       // "shield.checkered"
    shieldSlash,           // "shield.slash"
    shippingbox,           // "shippingbox"
    sparkles,              // "sparkles"
    trayFull,              // "tray.full"
    // The manual screen's footers.
    eye,      // "eye"
    eyeSlash, // "eye.slash"
    // The feedback form, the manual, the badges.
    bubbleLeftAndTextBubbleRight, // "bubble.left.and.text.bubble.right"
    docOnClipboard,               // "doc.on.clipboard"
    paperplane,                   // "paperplane"
    questionmarkCircle,           // "questionmark.circle"
    sparkle,                      // "sparkle"
    xmark,                        // "xmark"
    // The sync page, its first-sync sheet and the cloud banners.
    icloudSlash,           // "icloud.slash"
    exclamationmarkIcloud, // "exclamationmark.icloud"
    icloudAndArrowDown,    // "icloud.and.arrow.down"
    checkmarkIcloud,       // "checkmark.icloud"
    laptopcomputer,        // "laptopcomputer"
    lock,                  // "lock"
    largecircleFillCircle, // "largecircle.fill.circle"
    circle,                // "circle"
    // The settings: the tabs, the cards' headings, the theme's choices.
    bolt,                 // "bolt"
    externaldrive,        // "externaldrive"
    paintpalette,         // "paintpalette"
    sunMax,               // "sun.max"
    moon,                 // "moon"
    circleLefthalfFilled, // "circle.lefthalf.filled"
    bellBadge,            // "bell.badge"
    trayAndArrowDown,     // "tray.and.arrow.down"
    squareAndPencil,      // "square.and.pencil"
    boltHorizontalCircle, // "bolt.horizontal.circle"
    keyboard,             // "keyboard"
    // The rule templates' menu, banner and sheets.
    pencil, // "pencil"
    // The manual deployment's deletion sheet.
    exclamationmarkShield, // "exclamationmark.shield"
};
inline constexpr int symbolCount = 120;
std::array<Symbol, symbolCount> allSymbols();

QString rawValue(Symbol symbol);
std::optional<Symbol> symbolFromRawValue(const QString& raw);

// The parts of a drawing as path data: lines stroked in the colour, shapes filled in it, and
// lines and shapes cut out of what is filled. Empty where a drawing has no such part.
struct SymbolDrawingData {
    QString stroke;
    QString fill;
    QString cutStroke;
    QString cutFill;
};
SymbolDrawingData symbolDrawingData(Symbol symbol);

} // namespace vistrel
