#pragma once

#include "core/AppLanguage.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

// The manual: one "index.html" per language code under one root, compiled into the program
// (`bundledHelpRoot`), so it reads offline and nothing on disk can stand in for it. The rules
// take the root, so tests run them on real folders with symbolic links.

// ":/help", the root compiled in.
QString bundledHelpRoot();

// The page of `language` under `root`, else the French one; none when neither is a regular
// file that lies inside the root once every symbolic link is resolved. A page under the
// compiled-in root is a "qrc:" address, any other a file address.
std::optional<QUrl> localManualURL(AppLanguage language, const QString& root);

enum class HelpNavigationDecision { allow, openInBrowser, cancel };

// Where a link of the manual may lead. A page of the manual (a file or compiled-in address
// that lies strictly inside `root` once links are resolved) loads; a link the user followed
// to https, with a host and no user name or password, goes to the browser; anything else,
// the root itself included, does nothing.
HelpNavigationDecision helpNavigationDecision(const QUrl& url, const QString& root,
                                              bool activatedByUser);

} // namespace vistrel
