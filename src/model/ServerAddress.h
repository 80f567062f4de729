#pragma once

#include "core/LocalizedText.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace vistrel {

struct SyncProfile;

// The characters a server's host may not hold, each once, in the order they first appear:
// white space, control and format characters, "/", "\", "@", "?" and "#", any of which
// would change what the address means once it is written into a URL, and a lone surrogate,
// which has no UTF-8 form to be sent as. Empty for an acceptable host.
std::vector<char32_t> refusedHostCharacters(QStringView host);

// A connection field of a profile that cannot be used as it stands. The profile editor, the
// import of archives and every transport judge the fields by the same checks below, so what one
// of them refuses none of the others keeps or sends.
struct ConnectionFieldProblem {
    enum class Field { host, port, credentials, remotePath };
    enum class Kind {
        // No host to connect to.
        empty,
        // `characters` are refused in `value`.
        refusedCharacters,
        // The port is not between 1 and 65535.
        outOfRange,
        // A remote path that does not start with "/".
        relative,
        // A remote path with `component` ("." or "..") as one of its parts.
        dotComponent,
        // A remote root past `maximumRemoteRootLength` grapheme clusters.
        tooLong,
    };

    Field field = Field::host;
    Kind kind = Kind::empty;
    // The field as it was given (the port in decimal); never the user name or the password.
    QString value;
    std::vector<char32_t> characters;
    QString component;

    friend bool operator==(const ConnectionFieldProblem&, const ConnectionFieldProblem&) = default;
};

inline constexpr qsizetype maximumRemoteRootLength = 4096;

// The host once the white space and line breaks around it are trimmed (a paste often brings
// them): its refused characters. An empty host is no problem here; it is an incomplete profile.
std::optional<ConnectionFieldProblem> hostProblem(const QString& host);
// A profile's remote root as stored: control and format characters or lone surrogates
// anywhere, a text that does not start with "/" once trimmed, a "." or ".." part, or more than
// `maximumRemoteRootLength` grapheme clusters. Empty stands for "/".
std::optional<ConnectionFieldProblem> remoteRootProblem(const QString& root);
// An absolute path a transport is about to send: not starting with "/", refused characters as
// in a remote root, or a "." or ".." part.
std::optional<ConnectionFieldProblem> remotePathProblem(const QString& path);
// What a transport needs of the server's address before it resolves anything: a host (trimmed)
// without refused characters, and a port from 1 to 65535.
std::optional<ConnectionFieldProblem> serverAddressProblem(const SyncProfile& profile);

// A user name or password with a control character, which no login may send.
ConnectionFieldProblem credentialsProblem();

// What the user reads of the problem: the field, its value with whatever it holds that cannot be
// shown written as `shownEntryName` writes it, and what was refused in it.
QString connectionFieldProblemText(const ConnectionFieldProblem& problem, AppLanguage language,
                                   const TranslationTables& tables = TranslationTables::bundled());

// How a refused character is named: a space by its name, an invisible one by its escape
// (`\x09`, `\u200b`), so a tab or a zero-width space that came with a paste can be told from a
// space, and any other as itself.
QString refusedCharacterName(char32_t scalar, AppLanguage language,
                             const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
