/*
 * Finds the manual's start page for a language and decides what following a link may do. Both
 * reduce an address to a path, with a leading ':' for compiled-in files, resolve its links and
 * test it against the resolved root. No state is kept between calls.
 */
#include "app/LocalHelp.h"

#include <QFileInfo>

namespace vistrel {

namespace {

bool isCompiledIn(const QString& path) {
    return path.startsWith(u':');
}

// The path `url` names on disk or among the compiled-in files; none for any other address.
std::optional<QString> localPath(const QUrl& url) {
    if (url.scheme() == u"file" && url.host().isEmpty())
        return url.toLocalFile();
    // "qrc:/help/fr/index.html" becomes ":/help/fr/index.html"; urlOf turns it back.
    if (url.scheme() == u"qrc")
        return QStringLiteral(":") + url.path();
    return std::nullopt;
}

QUrl urlOf(const QString& path) {
    if (isCompiledIn(path)) {
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(path.mid(1));
        return url;
    }
    return QUrl::fromLocalFile(path);
}

// The path with every symbolic link resolved; empty when it does not exist.
QString resolved(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

bool liesInside(const QString& resolvedPath, const QString& resolvedRoot) {
    // The added slash keeps "/a/help-old/x" out of "/a/help". An empty root must be refused first,
    // since the bare slash would match every absolute path.
    return !resolvedRoot.isEmpty() && resolvedPath.startsWith(resolvedRoot + u'/');
}

} // namespace

QString bundledHelpRoot() {
    return QStringLiteral(":/help");
}

std::optional<QUrl> localManualURL(AppLanguage language, const QString& root) {
    const QString resolvedRoot = resolved(root);
    if (resolvedRoot.isEmpty() || !QFileInfo(resolvedRoot).isDir())
        return std::nullopt;
    for (const QString& code : {languageCode(language), QStringLiteral("fr")}) {
        // Resolved before the test, so a link leading out of the root is passed over and the next
        // language is tried.
        const QString page = resolved(root + u'/' + code + QStringLiteral("/index.html"));
        if (liesInside(page, resolvedRoot) && QFileInfo(page).isFile())
            return urlOf(page);
    }
    return std::nullopt;
}

HelpNavigationDecision helpNavigationDecision(const QUrl& url, const QString& root,
                                              bool activatedByUser) {
    // A local address is settled here whoever activated it, and one that fails is not offered to
    // the browser. Only its path counts, so a fragment changes nothing.
    if (const std::optional<QString> path = localPath(url)) {
        const QString target = resolved(*path);
        return liesInside(target, resolved(root)) && QFileInfo(target).isFile()
                   ? HelpNavigationDecision::allow
                   : HelpNavigationDecision::cancel;
    }
    if (!activatedByUser || url.scheme().toLower() != u"https" || url.host().isEmpty() ||
        !url.userName().isEmpty() || !url.password().isEmpty())
        return HelpNavigationDecision::cancel;
    return HelpNavigationDecision::openInBrowser;
}

} // namespace vistrel
