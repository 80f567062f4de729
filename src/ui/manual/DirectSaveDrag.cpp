/*
 * Carries a dragged item's name to a file manager through XDND Direct Save and turns the place it
 * answers with into a local path or a refusal. The constructor interns the atoms and starts
 * filtering native events; `offer` and `nameOnceStarted` belong before the drag's loop, on whose
 * first turn `nameItem` writes the name on the source window. A matching selection request then
 * goes to `answer`, which reads the place from the same property, hands it to the view model and
 * replies with one letter. The destructor stops the filter and deletes the property.
 */
#include "ui/manual/DirectSaveDrag.h"

#include "core/Unicode.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vistrel {

namespace {

const QString directSaveFormat = QStringLiteral("XdndDirectSave0");
// The longest answer read: a path is at most 4096 bytes, each percent-encoded in three.
constexpr std::uint32_t longestAnswer = 3 * 4096 + 64;

// Null without a `QGuiApplication` or when the platform is not X11.
xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Replies from xcb are allocated with malloc and belong to the caller; this frees them on every
// return path and may hold null.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A name a file may take in a folder: not empty, not "." or "..", no "/", backslash or
// control character, and under 256 bytes.
bool isFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\') || unicode::containsControlCharacters(name))
        return false;
    // Counted in UTF-8 bytes, not characters: 200 times "é" makes 400 bytes and is refused.
    return name.toUtf8().size() < 256;
}

} // namespace

std::optional<QString> directSaveFile(const QByteArray& uri, const QString& hostName) {
    // The answer may end with a line break or a NUL, as some targets write it.
    QByteArray text = uri;
    while (!text.isEmpty() && (text.endsWith('\0') || text.endsWith('\n') || text.endsWith('\r')))
        text.chop(1);
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    // A port of -1 means that the URI gives none.
    if (!url.isValid() || url.scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) != 0 ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty() || url.port() != -1)
        return std::nullopt;
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0 &&
        host.compare(hostName, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Split while still encoded, so an encoded "/" cannot pass for a separator.
    const QString encoded = url.path(QUrl::FullyEncoded);
    if (!encoded.startsWith(u'/'))
        return std::nullopt;
    // The leading "/" is dropped before the split: "/home/a//b%20c" gives "home", "a", "" and
    // "b%20c", and comes back as "/home/a/b c".
    const QStringList parts = encoded.mid(1).split(u'/');
    QStringList decoded;
    for (qsizetype at = 0; at < parts.size(); ++at) {
        const QString part = QUrl::fromPercentEncoding(parts.at(at).toUtf8());
        const bool last = at == parts.size() - 1;
        // A doubled "/" is skipped, but an empty last part goes on to `isFileName` and is refused,
        // so "/home/a/" names no file.
        if (part.isEmpty() && !last)
            continue;
        // Tested after decoding, so "%2F" inside a part is refused as a "/".
        if (part == u"." || part == u".." || part.contains(u'/') || part.contains(QChar(0)))
            return std::nullopt;
        if (last && !isFileName(part))
            return std::nullopt;
        decoded.append(part);
    }
    return u'/' + decoded.join(u'/');
}

QString shownDirectSavePlace(const QByteArray& uri) {
    // The cut is in bytes and keeps a long answer from filling the message list; format
    // characters, such as direction marks, are replaced below along with the control characters.
    QString shown = QString::fromUtf8(uri.left(1024));
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control ||
            character.category() == QChar::Other_Format)
            character = QChar::ReplacementCharacter;
    }
    return shown;
}

bool DirectSaveDrag::isAvailable() {
    return connection() != nullptr;
}

DirectSaveDrag::DirectSaveDrag(ManualDeploymentViewModel& viewModel,
                               ManualDeploymentViewModel::ExportTicket ticket, QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_ticket(std::move(ticket)) {
    xcb_connection_t* x11 = connection();
    if (!x11)
        return;
    // Asked together, then read: one round trip for the three.
    const char* names[] = {"XdndSelection", "XdndDirectSave0", "text/plain"};
    xcb_intern_atom_cookie_t cookies[3];
    // The 0 asks the server to create an atom that does not exist yet.
    for (int at = 0; at < 3; ++at)
        cookies[at] = xcb_intern_atom(x11, 0, std::uint16_t(std::strlen(names[at])), names[at]);
    std::uint32_t* atoms[] = {&m_selection, &m_directSave, &m_textPlain};
    for (int at = 0; at < 3; ++at) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(x11, cookies[at], nullptr),
                                                   &std::free);
        *atoms[at] = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DirectSaveDrag::~DirectSaveDrag() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_connection_t* x11 = connection();
    // `m_sourceWindow` is set only once `nameItem` has found the window, so a drag that was never
    // named has no property to delete.
    if (x11 && m_sourceWindow != XCB_NONE) {
        xcb_delete_property(x11, m_sourceWindow, m_directSave);
        xcb_flush(x11);
    }
}

void DirectSaveDrag::offer(QMimeData& data) const {
    // Qt lists each format of the data as a type of the drag; the file manager looks for this
    // one before it offers a Direct Save.
    data.setData(directSaveFormat, m_ticket.name().toUtf8());
}

void DirectSaveDrag::nameOnceStarted() {
    // With `this` as its context, the timer does nothing if the drag object is destroyed first.
    QTimer::singleShot(0, this, &DirectSaveDrag::nameItem);
}

void DirectSaveDrag::nameItem() {
    xcb_connection_t* x11 = connection();
    if (!x11 || m_selection == XCB_ATOM_NONE)
        return;
    // The source window is found as the owner of the drag's selection, so this works only once Qt
    // has taken that selection; with no owner the item stays unnamed.
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(x11, xcb_get_selection_owner(x11, m_selection), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_NONE)
        return;
    m_sourceWindow = owner->owner;
    const QByteArray name = m_ticket.name().toUtf8();
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, m_sourceWindow, m_directSave, m_textPlain, 8,
                        std::uint32_t(name.size()), name.constData());
    // No reply is awaited here, so the request is pushed out at once rather than left in the
    // buffer.
    xcb_flush(x11);
}

bool DirectSaveDrag::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // One request is answered for each drag; any later one is left to Qt.
    if (m_answered || m_directSave == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client and is masked off: 0x9E and 0x1E are both
    // a selection request.
    if ((event->response_type & ~0x80) != XCB_SELECTION_REQUEST)
        return false;
    const auto* request = static_cast<const xcb_selection_request_event_t*>(message);
    if (request->selection != m_selection || request->target != m_directSave)
        return false;
    answer(request);
    return true;
}

void DirectSaveDrag::answer(const void* received) {
    const auto* request = static_cast<const xcb_selection_request_event_t*>(received);
    xcb_connection_t* x11 = connection();
    // Set before any work, so that a further request coming in meanwhile is not answered a second
    // time.
    m_answered = true;
    // The property that held the item's name now holds the place chosen. The length is counted in
    // units of four bytes: 12352 / 4 = 3088.
    const Owned<xcb_get_property_reply_t> place(
        xcb_get_property_reply(x11,
                               xcb_get_property(x11, 0, request->owner, m_directSave,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, longestAnswer / 4),
                               nullptr),
        &std::free);
    QByteArray uri;
    // A failed read or another format leaves `uri` empty, which `directSaveFile` refuses, so the
    // answer is "E".
    if (place && place->format == 8)
        uri = QByteArray(static_cast<const char*>(xcb_get_property_value(place.get())),
                         xcb_get_property_value_length(place.get()));
    char code = 'E';
    if (const std::optional<QString> file = directSaveFile(uri, QSysInfo::machineHostName())) {
        // A result that tests true counts as a refusal; only an empty one turns the answer into
        // "S".
        if (!m_viewModel.exportItem(m_ticket, *file))
            code = 'S';
    } else {
        m_viewModel.refuseExportPlace(shownDirectSavePlace(uri));
    }
    // An old client names no property: the target then stands for it.
    const xcb_atom_t property = request->property != XCB_NONE ? request->property : request->target;
    // The letter is stored before the notification goes out, because the requestor reads the
    // property as soon as it is told.
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_STRING,
                        8, 1, &code);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = property;
    xcb_send_event(x11, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(x11);
    // Emitted last, once the reply has been flushed, so what the slots do cannot delay it.
    Q_EMIT answered(code);
}

} // namespace vistrel
