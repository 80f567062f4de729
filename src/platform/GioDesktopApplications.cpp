/*
 * Finds the desktop applications that open a content type and starts one of them on a file,
 * through GIO's desktop entries. The lookups hand a GAppInfo to describe, which copies what is
 * needed into a plain DesktopApplication, and then release it, so no GLib pointer reaches a
 * caller. The path found this way is what launch takes to load the entry again. The class keeps no
 * state: its methods ask GIO afresh.
 */
#include "core/Error.h"
#include "platform/DesktopApplications.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
// GLib's headers stay in this file: nothing public exposes them.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace vistrel {

namespace {

QString fromUtf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// Borrows `info` and copies out of it, so the caller may release it straight after. Null, an
// application that is not a desktop entry, or an entry without a file name gives nothing, since
// launch needs a path.
std::optional<DesktopApplication> describe(GAppInfo* info) {
    if (!info || !G_IS_DESKTOP_APP_INFO(info))
        return std::nullopt;
    const char* filename = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info));
    if (!filename)
        return std::nullopt;
    DesktopApplication application;
    const QString path = QString::fromLocal8Bit(filename);
    // canonicalFilePath is empty when the file does not exist; the path from GIO is kept then.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    application.path = canonical.isEmpty() ? path : canonical;
    if (const char* id = g_app_info_get_id(info))
        application.id = QString::fromUtf8(id);
    application.name = fromUtf8(g_app_info_get_display_name(info));
    if (GIcon* icon = g_app_info_get_icon(info); icon && G_IS_THEMED_ICON(icon)) {
        // The names run from the preferred one to its fallbacks. An icon of another kind, such as
        // an image file, leaves iconName empty.
        const char* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        if (names && names[0])
            application.iconName = QString::fromUtf8(names[0]);
    }
    return application;
}

class GioDesktopApplications final : public DesktopApplications {
public:
    std::vector<DesktopApplication> applicationsForType(const QString& contentType) const override {
        std::vector<DesktopApplication> applications;
        GList* all = g_app_info_get_all_for_type(contentType.toUtf8().constData());
        for (GList* item = all; item; item = item->next)
            if (auto application = describe(G_APP_INFO(item->data)))
                applications.push_back(std::move(*application));
        g_list_free_full(all, g_object_unref);
        // GIO lists by folder and name; the menu shows the default first, as the user chose it.
        if (const auto chosen = defaultForType(contentType)) {
            // With [A, B, C] and C chosen, the rotation gives [C, A, B]: the others keep their
            // order. A default that is not in the list is not added.
            const auto found = std::find(applications.begin(), applications.end(), *chosen);
            if (found != applications.end())
                std::rotate(applications.begin(), found, found + 1);
        }
        return applications;
    }

    std::optional<DesktopApplication> defaultForType(const QString& contentType) const override {
        // FALSE also accepts applications that take plain paths but no URIs.
        GAppInfo* info = g_app_info_get_default_for_type(contentType.toUtf8().constData(), FALSE);
        if (!info)
            return std::nullopt;
        auto application = describe(info);
        g_object_unref(info);
        return application;
    }

    std::vector<QString> pathsForIdentifier(const QString& id) const override {
        GDesktopAppInfo* info = g_desktop_app_info_new(id.toUtf8().constData());
        if (!info)
            return {};
        auto application = describe(G_APP_INFO(info));
        g_object_unref(info);
        if (!application)
            return {};
        return {application->path};
    }

    void launch(const QString& applicationPath, const QString& file) const override {
        GDesktopAppInfo* info =
            g_desktop_app_info_new_from_filename(QFile::encodeName(applicationPath).constData());
        if (!info)
            throw SystemError(ENOENT, QStringLiteral("g_desktop_app_info_new_from_filename"));
        GFile* target = g_file_new_for_path(QFile::encodeName(file).constData());
        // A one-node list on the stack: GIO only reads it, so `target` is still released here and
        // the node is not freed.
        GList files{target, nullptr, nullptr};
        GError* error = nullptr;
        const gboolean launched = g_app_info_launch(G_APP_INFO(info), &files, nullptr, &error);
        g_object_unref(target);
        g_object_unref(info);
        if (!launched) {
            const QString message = error ? fromUtf8(error->message) : QString();
            if (error)
                g_error_free(error);
            throw ForeignError(message);
        }
    }
};

} // namespace

std::shared_ptr<DesktopApplications> gioDesktopApplications() {
    return std::make_shared<GioDesktopApplications>();
}

} // namespace vistrel
