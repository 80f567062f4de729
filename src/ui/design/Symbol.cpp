/*
 * Keeps the drawing of each Symbol as SVG path text in one constant table and answers lookups on
 * it. An enumerator's number is its index in the table, so the enum, symbolCount and the table's
 * rows form one contract: same order, same length. rawValue reads the name in a row,
 * symbolFromRawValue goes the other way by comparing the names of allSymbols, and
 * symbolDrawingData turns a row into the parts to draw, borrowing some drawings from ManualGlyph.
 * The table is read-only, so the calls need no order among themselves.
 */
#include "ui/design/Symbol.h"

#include "ui/design/ManualGlyph.h"

namespace vistrel {

namespace {

// A full circle of radius 10 centred on (12, 12). It starts at (2, 12), arcs to (22, 12) and arcs
// back; two halves are needed because an SVG arc that ends where it starts draws nothing. Being a
// pointer and not a literal, it cannot be joined to neighbouring string literals, which is why
// outlined symbols that add more lines to the circle spell the same path out. A change here
// therefore reaches only the rows that name `ring`, not those copies.
constexpr const char* ring = "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0";

// One row of the table, filled by position, so the order of the fields is part of every row's
// meaning. A row has either a glyph or path parts: with parts, the second value is an empty `{}`
// that leaves the glyph unset, and the strings after it land in stroke, fill, cutStroke and
// cutFill. A part that is not wanted but has a later one behind it must be written as "", as the
// filled circles do for their stroke. Parts at the end can be left out and keep their defaults.
struct SymbolEntry {
    const char* name;
    // A glyph drawn as it is, or the parts below.
    std::optional<ManualGlyph> glyph;
    // Lines to be stroked; the outlined symbols use this part alone. The empty default, here and
    // below, means the drawing has no such part, and it is what the rows that name a glyph keep in
    // all four fields.
    const char* stroke = "";
    // Shapes to be filled. It can stand beside a stroke: "lock.fill" strokes its shackle and fills
    // its body, so the two parts are not alternatives.
    const char* fill = "";
    // Lines taken out of the filled shape, which is how a mark shows on a solid symbol. In
    // "exclamationmark.triangle.fill" they are a bar from y 9 to 13.5 and a line only 0.01 long at
    // 17.5, which the round caps turn into a dot.
    const char* cutStroke = "";
    // Shapes taken out of the filled shape. "stop.circle.fill" cuts a rounded square from 8.5 to
    // 15.5 out of the disc and passes "" for cutStroke to reach this field; "lock.shield.fill"
    // uses both kinds of cut, a line for the shackle and a shape for the body.
    const char* cutFill = "";
};

// The rows in the order of the enumerators: "arrow.up" is row 3 because arrowUp has the value 3.
// Insert, move or remove a row only together with its enumerator, or each symbol from there on
// gets a neighbour's name and drawing. A surplus row does not compile, but a lacking one does, and
// leaves the last row with a null name and no drawing. Adjacent literals are joined with nothing
// between them, so a break between two numbers needs its space: in "chart.bar.fill", "a1 "
// followed by "1 0" would otherwise read as a11.
const std::array<SymbolEntry, symbolCount>& symbolTable() {
    static const std::array<SymbolEntry, symbolCount> table{{
        {"arrow.down.circle", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 7v10M8 13l4 4 4-4"},
        {"arrow.left.arrow.right", {}, "M3 8h15M14 4l4 4-4 4 M21 16H6M10 12l-4 4 4 4"},
        {"arrow.triangle.2.circlepath", ManualGlyph::refresh},
        {"arrow.up", ManualGlyph::up},
        {"arrow.up.circle", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 17V7M8 11l4-4 4 4"},
        {"arrow.up.circle.fill", {}, "", ring, "M12 17V7M8 11l4-4 4 4"},
        {"arrow.up.doc",
         {},
         "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6 "
         "M12 18v-7M9 14l3-3 3 3"},
        {"chart.bar.fill",
         {},
         "",
         "M3 14a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v7H3z M9.5 8a1 1 0 0 1 1-1h3a1 "
         "1 0 0 1 1 1v13h-5z M16 3a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v18h-5z"},
        {"checkmark.circle.fill", {}, "", ring, "M7.5 12.5l3 3 6-6.5"},
        {"checkmark.shield",
         {},
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z M8.5 "
         "12l2.5 2.5 4.5-5"},
        {"chevron.left", {}, "M15 5l-7 7 7 7"},
        {"chevron.right", ManualGlyph::chevron},
        {"clock", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 6v6l4 2"},
        {"clock.arrow.circlepath", {}, "M3.5 12a8.5 8.5 0 1 0 2.5-6 M6 2.5V6H2.5 M12 7.5V12l3 2"},
        {"doc.on.doc", ManualGlyph::copy},
        {"doc.text", ManualGlyph::document},
        {"doc.text.magnifyingglass",
         {},
         "M11 22H6a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h8l6 6v3.5 M14 2v6h6 "
         "M8 9h2M8 13h3 M13 17a3.5 3.5 0 1 0 7 0a3.5 3.5 0 1 0-7 0 "
         "M19 19.5l2.5 2.5"},
        {"exclamationmark.triangle.fill",
         {},
         "",
         "M10.27 3.5a2 2 0 0 1 3.46 0l8.2 14.5a2 2 0 0 1-1.73 3H3.8a2 2 0 0 1-1.73-3z",
         "M12 9v4.5M12 17.5v.01"},
        {"gearshape",
         {},
         "M5 12a7 7 0 1 0 14 0a7 7 0 1 0-14 0 M9.5 12a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 "
         "0-5 0 M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9l2.1 2.1M17 17l2.1 2.1M4.9 "
         "19.1 7 17M17 7l2.1-2.1"},
        {"globe",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M2 12h20 M12 2a15 15 0 0 1 0 20a15 15 "
         "0 0 1 0-20"},
        {"hand.raised",
         {},
         "M8 12.5V5.5a1.5 1.5 0 0 1 3 0V11 M11 11V4a1.5 1.5 0 0 1 3 0v7 M14 "
         "11V5.5a1.5 1.5 0 0 1 3 0V14 M17 9.5a1.5 1.5 0 0 1 3 0V15a7 7 0 0 1-7 "
         "7h-1a6 6 0 0 1-5-2.7L4.3 15a1.6 1.6 0 0 1 2.6-1.9L8 14.5"},
        {"icloud", {}, "M7 19h10.5a4.5 4.5 0 0 0 .5-8.97A6 6 0 0 0 6.3 9.05A5 5 0 0 0 7 19z"},
        {"icloud.and.arrow.up",
         {},
         "M8 18H7a4.5 4.5 0 0 1-.7-8.95A6 6 0 0 1 17.7 9.03A4.5 4.5 0 0 1 "
         "17 18h-1 M12 21v-8M9 16l3-3 3 3"},
        {"info.circle", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 11v6M12 7.5v.01"},
        {"key.slash",
         {},
         "M3 12a4 4 0 1 0 8 0a4 4 0 1 0-8 0 M11 12h10M17.5 12v3M20.5 12v2.5 M3 3l18 18"},
        {"lock.shield",
         {},
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z M9 11.5h6v4.5H9z "
         "M10.3 11.5V10a1.7 1.7 0 0 1 3.4 0v1.5"},
        {"macwindow",
         {},
         "M4 4h16a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z M2 "
         "9h20 M5.5 6.5h.01M8 6.5h.01M10.5 6.5h.01"},
        {"magnifyingglass", {}, "M3 10.5a7.5 7.5 0 1 0 15 0a7.5 7.5 0 1 0-15 0 M16 16l5.5 5.5"},
        {"network",
         {},
         "M10 4.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M3 19.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M17 "
         "19.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M12 6.5v6.5 M5 17.5V13h14v4.5"},
        {"person",
         {},
         "M8 7a4 4 0 1 0 8 0a4 4 0 1 0-8 0 M4.5 21v-1a6 6 0 0 1 6-6h3a6 6 0 0 1 6 "
         "6v1"},
        {"person.crop.rectangle.stack",
         {},
         "M7 2.5h10 M5 5.5h14 M5 8.5h14a2 2 0 0 1 2 2V19a2 2 0 0 "
         "1-2 2H5a2 2 0 0 1-2-2v-8.5a2 2 0 0 1 2-2z M10 13a2 2 0 "
         "1 0 4 0a2 2 0 1 0-4 0 M7.5 21a4.5 4.5 0 0 1 9 0"},
        {"power", {}, "M12 2.5v9 M6.3 6a8 8 0 1 0 11.4 0"},
        {"questionmark.circle.fill",
         {},
         "",
         ring,
         "M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7v.5 M12 17v.01"},
        {"stop.circle.fill",
         {},
         "",
         ring,
         "",
         "M8.5 9.5a1 1 0 0 1 1-1h5a1 1 0 0 1 1 1v5a1 1 0 0 1-1 "
         "1h-5a1 1 0 0 1-1-1z"},
        {"textformat",
         {},
         "M2.5 19L8 5l5.5 14 M4.6 14h6.8 M15 16a3 3 0 1 0 6 0a3 3 0 1 0-6 0 M21 "
         "12.5V19"},
        // The deployment screen's frame.
        {"arrow.down", {}, "M12 4v16M6 14l6 6 6-6"},
        {"arrow.right", {}, "M4 12h16M14 6l6 6-6 6"},
        {"checkmark", {}, "M4.5 12.5l5 5 10-11"},
        {"checkmark.circle", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M7.5 12.5l3 3 6-6.5"},
        {"chevron.down", {}, "M5 9l7 7 7-7"},
        {"chevron.up", {}, "M5 15l7-7 7 7"},
        {"doc", {}, "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6"},
        {"exclamationmark", {}, "M12 4v10 M12 19.5v.01"},
        {"exclamationmark.circle",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 7v6 M12 16.5v.01"},
        {"folder.fill",
         {},
         "",
         "M2 6a2 2 0 0 1 2-2h5l2 2.5h9a2 2 0 0 1 2 2V18a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2z"},
        {"minus", {}, "M5 12h14"},
        {"stop.fill",
         {},
         "",
         "M6 8a2 2 0 0 1 2-2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2z"},
        // The error banners, the housekeeping banners and sheet, the transfer confirmation.
        {"exclamationmark.triangle",
         {},
         "M10.27 3.5a2 2 0 0 1 3.46 0l8.2 14.5a2 2 0 0 1-1.73 3H3.8a2 2 0 0 1-1.73-3z "
         "M12 9v4.5M12 17.5v.01"},
        {"folder", ManualGlyph::folder},
        {"lock.open.fill",
         {},
         "M7 11V7a5 5 0 0 1 9.9-1",
         "M5 11h14a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-7a2 2 0 0 1 2-2z"},
        // The history page's.
        {"rosette", {}, "M6 9a6 6 0 1 0 12 0a6 6 0 1 0-12 0 M8.5 14l-1.5 7.5 5-2.5 5 2.5-1.5-7.5"},
        {"eraser", {}, "M3 14l9-9 7 7-9 9z M6.2 10.8l7 7 M10 21h11"},
        {"minus.circle", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M7.5 12h9"},
        // The plan card and the transfer report.
        {"backward.end", {}, "M18 5.5L9.5 12l8.5 6.5z M6 5.5v13"},
        {"checkmark.square.fill",
         {},
         "",
         "M5.5 3h13A2.5 2.5 0 0 1 21 5.5v13a2.5 2.5 0 0 1-2.5 2.5h-13A2.5 2.5 0 0 1 3 18.5v-13A2.5 "
         "2.5 0 0 1 5.5 3z",
         "M7.5 12.3l3 3 6-6.3"},
        {"folder.badge.minus",
         {},
         "M12 19H5a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2h4l2 2.5h8a2 2 0 0 1 2 2V11 M14 17a3.5 3.5 0 1 0 7 "
         "0a3.5 3.5 0 1 0-7 0 M15.8 17h3.4"},
        {"lock.fill",
         {},
         "M8 10.5V7.5a4 4 0 0 1 8 0v3",
         "M6.5 10h11a2 2 0 0 1 2 2v7.5a2 2 0 0 1-2 2h-11a2 2 0 0 1-2-2V12a2 2 0 0 1 2-2z"},
        {"nosign", {}, "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M4.9 4.9l14.2 14.2"},
        {"square",
         {},
         "M5.5 3h13A2.5 2.5 0 0 1 21 5.5v13a2.5 2.5 0 0 1-2.5 2.5h-13A2.5 2.5 0 0 1 3 18.5v-13A2.5 "
         "2.5 0 0 1 5.5 3z"},
        {"xmark.circle.fill", {}, "", ring, "M8.5 8.5l7 7M15.5 8.5l-7 7"},
        // The data page, its sheets, the reset and vanished-library sheets.
        {"folder.badge.plus",
         {},
         "M2 6a2 2 0 0 1 2-2h5l2 2.5h9a2 2 0 0 1 2 2V18a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2z M12 10v6M9 "
         "13h6"},
        {"lock.doc",
         {},
         "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6 "
         "M9 14h6v4H9z M10 14v-1.5a2 2 0 0 1 4 0V14"},
        {"lock.open",
         {},
         "M7 11V7a5 5 0 0 1 9.9-1 "
         "M5 11h14a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-7a2 2 0 0 1 2-2z"},
        {"lock.shield.fill",
         {},
         "",
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z",
         "M10 11.5V10a2 2 0 0 1 4 0v1.5",
         "M9 11.5h6v4.5H9z"},
        {"person.crop.rectangle",
         {},
         "M5 4h14a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z "
         "M10 10a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M7.5 20a4.5 4.5 0 0 1 9 0"},
        {"questionmark.folder",
         {},
         "M2 6a2 2 0 0 1 2-2h5l2 2.5h9a2 2 0 0 1 2 2V18a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2z M10 11a2 2 "
         "0 1 1 3 1.7c-.6.4-1 .8-1 1.5 M12 17v.01"},
        {"square.and.arrow.down",
         {},
         "M8 10H6a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-8a2 2 0 0 0-2-2h-2 "
         "M12 2.5V15M8 11l4 4 4-4"},
        {"square.and.arrow.up",
         {},
         "M8 10H6a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-8a2 2 0 0 0-2-2h-2 "
         "M12 15V2.5M8 6.5l4-4 4 4"},
        {"square.and.arrow.up.on.square",
         {},
         "M17 22H5a2 2 0 0 1-2-2V8 "
         "M11 5H9a2 2 0 0 0-2 2v10a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V7a2 2 0 0 0-2-2h-2 "
         "M14 13V2M11 5l3-3 3 3"},
        {"square.stack.3d.up",
         {},
         "M12 3l9 4.5-9 4.5-9-4.5z M3 12l9 4.5 9-4.5 M3 16.5l9 4.5 9-4.5"},
        // The remote-change card.
        {"exclamationmark.arrow.triangle.2.circlepath",
         {},
         "M20 11a8 8 0 0 0-13.7-4.7 M6.3 2.3v4h4 M4 13a8 8 0 0 0 13.7 4.7 M17.7 21.7v-4h-4 "
         "M12 8.5v4 M12 15.5v.01"},
        // The profile editor, its tabs and the no-profile card.
        {"hourglass",
         {},
         "M6 3h12 M6 21h12 M7.5 3v2.5c0 3 4.5 4.5 4.5 6.5c0 2-4.5 3.5-4.5 6.5V21 "
         "M16.5 3v2.5c0 3-4.5 4.5-4.5 6.5c0 2 4.5 3.5 4.5 6.5V21"},
        {"person.crop.rectangle.badge.plus",
         {},
         "M14 4H5a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2v-6 M8.5 10a2.5 2.5 0 1 0 5 "
         "0a2.5 2.5 0 1 0-5 0 M6 20a5 5 0 0 1 10 0 M19.5 2v6M16.5 5h6"},
        {"plus", {}, "M12 5v14M5 12h14"},
        {"arrow.left", {}, "M20 12H4M10 6l-6 6 6 6"},
        // The rule and protection pages, and the icons of rules and legacy areas.
        {"archivebox", {}, "M3 4h18v4H3z M5 8v11a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8 M10 12h4"},
        {"arrow.clockwise", {}, "M20.5 12a8.5 8.5 0 1 1-2.5-6 M18 2.5V6h3.5"},
        {"arrow.counterclockwise", {}, "M3.5 12a8.5 8.5 0 1 0 2.5-6 M6 2.5V6H2.5"},
        {"arrow.down.doc",
         {},
         "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z M14 2v6h6 "
         "M12 11v7M9 15l3 3 3-3"},
        {"clock.badge.checkmark",
         {},
         "M20.5 11A8.5 8.5 0 1 0 11 20.5 M11.5 6.5v5l3 2 "
         "M14.5 18.5l2.5 2.5 4.5-5"},
        {"ellipsis",
         {},
         "M4 12a1 1 0 1 0 2 0a1 1 0 1 0-2 0 M11 12a1 1 0 1 0 2 0a1 1 0 1 0-2 0 "
         "M18 12a1 1 0 1 0 2 0a1 1 0 1 0-2 0"},
        {"folder.badge.person.crop",
         {},
         "M11 19H5a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2h4l2 2.5h8a2 2 0 0 1 2 2V11 "
         "M15.5 14.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M13.5 21a4 4 0 0 1 8 0"},
        {"gearshape.2",
         {},
         "M4.5 9a4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0-9 0 M7.5 9a1.5 1.5 0 1 0 3 0a1.5 1.5 0 1 "
         "0-3 0 M9 2v2M9 14v2M2 9h2M14 9h2 M4 4l1.4 1.4M12.6 12.6L14 14M4 14l1.4-1.4"
         "M12.6 5.4L14 4 M14.5 18a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0 M17 14v1.5M17 "
         "20.5V22M13 18h1.5M19.5 18H21"},
        {"key",
         {},
         "M2.5 12a4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0-9 0 M11.5 12h10 M18.5 12v3.5 M21.5 "
         "12v2.5"},
        {"lock.square.stack",
         {},
         "M7 2.5h12A2.5 2.5 0 0 1 21.5 5v12 M4.5 6h12a2 2 0 0 1 2 2v12a2 2 0 0 1-2 "
         "2h-12a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2z M7.5 14h6v4.5h-6z M9 14v-1.5a1.5 1.5 0 0 "
         "1 3 0V14"},
        {"person.badge.key",
         {},
         "M6 7a4 4 0 1 0 8 0a4 4 0 1 0-8 0 M2.5 21v-1a6 6 0 0 1 6-6h3 "
         "M13 17a2 2 0 1 0 4 0a2 2 0 1 0-4 0 M17 17h4.5 M20 17v2.5"},
        {"shield.checkered",
         {},
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z M12 2.5v19 "
         "M4.5 11.5h15"},
        {"shield.slash",
         {},
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z M3 3l18 18"},
        {"shippingbox",
         {},
         "M12 2.5l8.5 4.5v10L12 21.5 3.5 17V7z M3.5 7L12 11.5 20.5 7 M12 11.5v10 "
         "M7.8 4.8l8.5 4.5"},
        {"sparkles",
         {},
         "M10 3l1.8 4.7 4.7 1.8-4.7 1.8L10 16l-1.8-4.7-4.7-1.8 4.7-1.8z "
         "M18 14l.9 2.1 2.1.9-2.1.9-.9 2.1-.9-2.1-2.1-.9 2.1-.9z"},
        {"tray.full",
         {},
         "M3 13l2.5-8h13l2.5 8v6a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z M3 13h5l1.5 2.5h5L16 13h5 "
         "M8 8h8 M7.5 10.5h9"},
        // The manual screen's footers.
        {"eye",
         {},
         "M2 12c3-5.5 6.5-7 10-7c3.5 0 7 1.5 10 7c-3 5.5-6.5 7-10 7c-3.5 0-7-1.5-10-7z M9 12a3 3 0 "
         "1 0 6 0a3 3 0 1 0-6 0"},
        {"eye.slash",
         {},
         "M9.9 5.2A9.6 9.6 0 0 1 12 5c6.5 0 10 7 10 7a17 17 0 0 1-2.2 3.2 M14.1 14.2A3 3 0 0 1 "
         "9.8 9.9 M17.5 17.5A9.9 9.9 0 0 1 12 19c-6.5 0-10-7-10-7a17.6 17.6 0 0 1 4.5-5.5 M3 3l18 "
         "18"},
        // The feedback form, the manual, the badges.
        {"bubble.left.and.text.bubble.right",
         {},
         "M3 3h10a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2H8l-3 3v-3H3a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2z "
         "M18 8h3a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-1v3l-3-3h-5a2 2 0 0 1-2-2v-1 M5 6.5h6M5 9h4"},
        {"doc.on.clipboard",
         {},
         "M9 4H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V6a2 2 0 0 0-2-2h-2 "
         "M9 2h6v4H9z M9 12h6M9 16h4"},
        {"paperplane", {}, "M22 2L11 13 M22 2l-7 20-4-9-9-4z"},
        {"questionmark.circle",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M9.1 9a3 3 0 0 1 5.8 1c0 2-3 3-3 3 "
         "M12 17v.01"},
        {"sparkle",
         {},
         "M12 3c.6 4.6 3.9 8.2 9 9c-5.1.8-8.4 4.4-9 9c-.6-4.6-3.9-8.2-9-9c5.1-.8 8.4-4.4 9-9z"},
        {"xmark", {}, "M6 6l12 12M18 6L6 18"},
        // The sync page, its first-sync sheet and the cloud banners.
        {"icloud.slash",
         {},
         "M7 19h10.5a4.5 4.5 0 0 0 .5-8.97A6 6 0 0 0 6.3 9.05A5 5 0 0 0 7 19z M3 3l18 18"},
        {"exclamationmark.icloud",
         {},
         "M7 19h10.5a4.5 4.5 0 0 0 .5-8.97A6 6 0 0 0 6.3 9.05A5 5 0 0 0 7 19z M12 10v3.5 "
         "M12 16v.01"},
        {"icloud.and.arrow.down",
         {},
         "M8 18H7a4.5 4.5 0 0 1-.7-8.95A6 6 0 0 1 17.7 9.03A4.5 4.5 0 0 1 "
         "17 18h-1 M12 13v8M9 18l3 3 3-3"},
        {"checkmark.icloud",
         {},
         "M7 19h10.5a4.5 4.5 0 0 0 .5-8.97A6 6 0 0 0 6.3 9.05A5 5 0 0 0 7 19z M9 13.5l2 2 4-4"},
        {"laptopcomputer", {}, "M5 5h14a1 1 0 0 1 1 1v10H4V6a1 1 0 0 1 1-1z M2 19.5h20"},
        {"lock", {}, "M6 11h12v10H6z M8.5 11V7.5a3.5 3.5 0 0 1 7 0V11"},
        {"largecircle.fill.circle",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M11 12a1 1 0 1 0 2 0a1 1 0 1 0-2 0 M9 12a3 3 0 1 "
         "0 6 0a3 3 0 1 0-6 0"},
        {"circle", {}, ring},
        {"bolt", {}, "M13 2L4 14h7l-1 8 9-12h-7z"},
        {"externaldrive",
         {},
         "M3 13h18v6a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1z M3 13l3-8h12l3 8 M16 16.5h1.5"},
        {"paintpalette",
         {},
         "M12 3a9 9 0 1 0 0 18c1.1 0 1.5-.8 1.5-1.5 0-.9-.7-1.3-.7-2.1 0-.9.7-1.4 1.6-1.4H17a4 4 0 "
         "0 0 4-4c0-5-4-9-9-9z M7 11.5h1 M9.5 7.5h1 M14 7.5h1"},
        {"sun.max",
         {},
         "M8 12a4 4 0 1 0 8 0a4 4 0 1 0-8 0 M12 2v2M12 20v2M2 12h2M20 12h2M4.9 4.9l1.4 1.4M17.7 "
         "17.7l1.4 1.4M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4"},
        {"moon", {}, "M20 14.5a8 8 0 1 1-10.5-10.5a6.5 6.5 0 0 0 10.5 10.5z"},
        {"circle.lefthalf.filled",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M12 2v20 M8.5 3v18 M5 5.5v13"},
        {"bell.badge",
         {},
         "M6 16v-5a6 6 0 0 1 8-5.7 M18 11v5l2 2H4l2-2 M10 20a2 2 0 0 0 4 0 M16 6a2.5 2.5 0 1 0 5 "
         "0a2.5 2.5 0 1 0-5 0"},
        {"tray.and.arrow.down",
         {},
         "M3 14h5l1.5 2.5h5L16 14h5v5a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1z M3 14l2.5-6H8 M21 "
         "14l-2.5-6H16 M12 3v9M8.5 8.5L12 12l3.5-3.5"},
        {"square.and.pencil",
         {},
         "M11 4H5a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2h13a2 2 0 0 0 2-2v-6 M18.5 3a2 2 0 0 1 2.8 2.8L12 "
         "15l-4 1 1-4z"},
        {"bolt.horizontal.circle",
         {},
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0 M6 13l6-5v3h6l-6 5v-3z"},
        {"keyboard",
         {},
         "M3 6h18a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1V7a1 1 0 0 1 1-1z M6 10h1M10 "
         "10h1M14 10h1M18 10h1M6 14h1M18 14h1M9.5 14h5"},
        // The rule templates' menu, banner and sheets.
        {"pencil", {}, "M16.5 3.5a2.1 2.1 0 0 1 3 3L8 18l-4 1 1-4z M14.5 5.5l3 3"},
        {"exclamationmark.shield",
         {},
         "M12 2.5l7.5 3v6c0 5-3.5 8.5-7.5 10c-4-1.5-7.5-5-7.5-10v-6z M12 8v4.5 M12 16v.01"},
    }};
    // The table is static, so this reference, and a row reached through it, stays valid after the
    // call; callers can hold on to a row without copying it.
    return table;
}

} // namespace

// Lists the symbols in the order of their declaration, from arrowDownCircle at 0 to
// exclamationmarkShield at 119. The array is returned by value, so a caller may sort or change its
// copy without touching anything shared.
std::array<Symbol, symbolCount> allSymbols() {
    std::array<Symbol, symbolCount> all{};
    // Counting works because no enumerator is given a value of its own, which makes them run from
    // 0 without gaps. symbolCount is written by hand: too small and the last symbols would be left
    // out here and could not be found by name, too large and the cast would make values that have
    // no enumerator.
    for (int i = 0; i < symbolCount; ++i)
        all[std::size_t(i)] = static_cast<Symbol>(i);
    return all;
}

// Expects a declared enumerator: the index is not checked, and a value cast from a number outside
// 0 to 119 would read past the table. The explicit conversion is needed because a scoped enum does
// not turn into an index by itself. The names are plain ASCII, so reading them as Latin-1 is
// exact, and each call builds a new string.
QString rawValue(Symbol symbol) {
    return QString::fromLatin1(symbolTable()[std::size_t(symbol)].name);
}

// The inverse of rawValue, found by trying the symbols one after the other. The match is exact and
// case-sensitive, so "arrow.up" gives arrowUp while "Arrow.Up" gives nothing. Were two rows to
// carry the same name, the earlier would win and the later could not be reached by name. A miss
// costs 120 string constructions and comparisons, so keep the result instead of asking again in a
// tight loop.
std::optional<Symbol> symbolFromRawValue(const QString& raw) {
    // The array allSymbols returns is a temporary, but a range-based for keeps it alive until the
    // loop ends.
    for (const Symbol symbol : allSymbols()) {
        if (rawValue(symbol) == raw)
            return symbol;
    }
    // An unknown name is an ordinary outcome, left for the caller to handle; no substitute symbol
    // is chosen.
    return std::nullopt;
}

// Gives the paths of a symbol by one of two routes, a borrowed glyph or the row's own parts. As
// with rawValue, the symbol must be a declared enumerator, since the index is not checked.
SymbolDrawingData symbolDrawingData(Symbol symbol) {
    const SymbolEntry& entry = symbolTable()[std::size_t(symbol)];
    // A glyph takes precedence, and any parts in the same row would be ignored. Its path becomes
    // the stroke and the other three stay empty: chevronRight yields the path of
    // ManualGlyph::chevron as lines only. A change to that glyph's path therefore changes the
    // symbol too.
    if (entry.glyph)
        return SymbolDrawingData{pathData(*entry.glyph), {}, {}, {}};
    // The parts are passed on in the order SymbolDrawingData declares them, which this positional
    // list relies on. arrowUpCircleFill, for example, comes out with an empty stroke, the disc as
    // its fill, the arrow as its cutStroke and an empty cutFill.
    return SymbolDrawingData{QString::fromLatin1(entry.stroke), QString::fromLatin1(entry.fill),
                             QString::fromLatin1(entry.cutStroke),
                             QString::fromLatin1(entry.cutFill)};
}

} // namespace vistrel
