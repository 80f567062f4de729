/*
 * Checks a profile's host, port and remote paths, and words the problems found. The checks return
 * the first problem as a `ConnectionFieldProblem`, or nothing, and `connectionFieldProblemText`
 * turns that value into a translated sentence. Host and path checks share one scan for refused
 * characters and differ in the predicate they hand to it. Stored roots and paths about to be sent
 * also share one function, where a flag decides on trimming and on whether empty text is accepted.
 */
#include "model/ServerAddress.h"

#include "core/Unicode.h"
#include "model/EntryRefusal.h"
#include "model/SyncProfile.h"

#include <QChar>
#include <QStringList>

#include <algorithm>

namespace vistrel {

namespace {

using AddressField = ConnectionFieldProblem::Field;
using AddressProblemKind = ConnectionFieldProblem::Kind;

bool isInvisibleInAddress(char32_t scalar) {
    // Surrogates need their own test because their Unicode category is neither control nor format.
    if (unicode::isWhitespaceOrNewline(scalar) || QChar::isSurrogate(scalar))
        return true;
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool isRefusedInHost(char32_t scalar) {
    return isInvisibleInAddress(scalar) || scalar == U'/' || scalar == U'\\' || scalar == U'@' ||
           scalar == U'?' || scalar == U'#';
}

// A path may hold spaces; what it may not hold is what a server or a log would read as
// something else, or what has no UTF-8 form to be sent as.
bool isRefusedInPath(char32_t scalar) {
    // White space is not tested here, so "/my files" passes, while a tab or line break is still
    // refused as a control character.
    if (QChar::isSurrogate(scalar))
        return true;
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// Each refused character once, in the order it first appears; a lone surrogate counts as one.
template <class Refused>
std::vector<char32_t> refusedAddressCharacters(QStringView text, Refused isRefused) {
    std::vector<char32_t> refused;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        char32_t scalar = unit.unicode();
        // A valid pair is joined and its second half skipped, so D83D DE00 is judged once as
        // U+1F600. An unpaired half, including one at the very end of the text, stays as it is and
        // reaches the predicate as a surrogate.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            scalar = QChar::surrogateToUcs4(unit, text[++i]);
        if (isRefused(scalar) && std::find(refused.begin(), refused.end(), scalar) == refused.end())
            refused.push_back(scalar);
    }
    return refused;
}

// The checks of a remote path in the order a user fixes them: where it starts, what it holds,
// then its parts.
std::optional<ConnectionFieldProblem> remotePathProblemOf(const QString& path, bool emptyIsRoot) {
    // The scan covers the untrimmed text, so a line break at the end of a stored root is reported
    // even though trimming would drop it. Plain spaces around the root pass.
    std::vector<char32_t> refused = refusedAddressCharacters(path, isRefusedInPath);
    // A stored root is used trimmed (`normalizedRemoteRoot`); a path about to be sent, as it is.
    const QString trimmed = emptyIsRoot ? unicode::trimmedWhitespaceAndNewlines(path) : path;
    // An empty or all-space root is accepted as "/", but an empty path about to be sent counts as
    // relative. This test precedes the refused characters, so a path with both faults is reported
    // as relative.
    if (!trimmed.startsWith(u'/') && !(emptyIsRoot && trimmed.isEmpty()))
        return ConnectionFieldProblem{
            AddressField::remotePath, AddressProblemKind::relative, path, {}, {}};
    if (!refused.empty())
        return ConnectionFieldProblem{AddressField::remotePath,
                                      AddressProblemKind::refusedCharacters,
                                      path,
                                      std::move(refused),
                                      {}};
    // Parts are compared whole: "/a/../b" is refused for "..", while "/.git" and "/a..b" pass.
    // Empty parts are skipped, so doubled or trailing slashes are accepted.
    for (const QStringView part : QStringView(trimmed).split(u'/', Qt::SkipEmptyParts))
        if (part == u"." || part == u"..")
            return ConnectionFieldProblem{AddressField::remotePath,
                                          AddressProblemKind::dotComponent,
                                          path,
                                          {},
                                          part.toString()};
    return std::nullopt;
}

QString shownRefusedCharacters(const std::vector<char32_t>& characters, AppLanguage language,
                               const TranslationTables& tables) {
    QStringList names;
    for (const char32_t scalar : characters)
        names.append(refusedCharacterName(scalar, language, tables));
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<char32_t> refusedHostCharacters(QStringView host) {
    return refusedAddressCharacters(host, isRefusedInHost);
}

// Characters are sought in the trimmed host, but the problem carries the host as given. An empty
// host has nothing to refuse and passes; `serverAddressProblem` tests for that case itself.
std::optional<ConnectionFieldProblem> hostProblem(const QString& host) {
    std::vector<char32_t> refused =
        refusedHostCharacters(unicode::trimmedWhitespaceAndNewlines(host));
    if (refused.empty())
        return std::nullopt;
    return ConnectionFieldProblem{
        AddressField::host, AddressProblemKind::refusedCharacters, host, std::move(refused), {}};
}

std::optional<ConnectionFieldProblem> remoteRootProblem(const QString& root) {
    // The length is checked last, and on the text as stored, so spaces around the root count
    // towards the limit.
    if (std::optional<ConnectionFieldProblem> problem = remotePathProblemOf(root, true))
        return problem;
    if (!unicode::fitsGraphemeLimit(root, maximumRemoteRootLength))
        return ConnectionFieldProblem{
            AddressField::remotePath, AddressProblemKind::tooLong, root, {}, {}};
    return std::nullopt;
}

// Shares the root's checks except for the length limit, which applies to stored roots alone.
std::optional<ConnectionFieldProblem> remotePathProblem(const QString& path) {
    return remotePathProblemOf(path, false);
}

// Reports one problem at a time: missing host, then port, then characters in the host. A host of
// spaces counts as missing, and ports 0 and 65536 are both out of range.
std::optional<ConnectionFieldProblem> serverAddressProblem(const SyncProfile& profile) {
    if (unicode::trimmedWhitespaceAndNewlines(profile.host).isEmpty())
        return ConnectionFieldProblem{
            AddressField::host, AddressProblemKind::empty, profile.host, {}, {}};
    if (profile.port < 1 || profile.port > 65535)
        return ConnectionFieldProblem{AddressField::port,
                                      AddressProblemKind::outOfRange,
                                      QString::number(profile.port),
                                      {},
                                      {}};
    return hostProblem(profile.host);
}

// Takes no argument and decides nothing: the caller has already found the control character. The
// value is left empty so that no part of the credentials travels with the problem.
ConnectionFieldProblem credentialsProblem() {
    return {AddressField::credentials, AddressProblemKind::refusedCharacters, {}, {}, {}};
}

QString connectionFieldProblemText(const ConnectionFieldProblem& problem, AppLanguage language,
                                   const TranslationTables& tables) {
    // Both texts are prepared before the kind is known; with no refused characters the second is
    // simply empty.
    const QString value = shownEntryName(problem.value);
    const QString characters = shownRefusedCharacters(problem.characters, language, tables);
    switch (problem.field) {
    case AddressField::host:
        if (problem.kind == AddressProblemKind::empty)
            return localizedText(Fr::text("Aucun hôte n’est indiqué. Saisissez le nom ou "
                                          "l’adresse IP du serveur."),
                                 language, tables);
        // Both values go into a single `arg` call, which replaces the markers in one pass. With
        // two chained calls, a host containing "%2" would have its own text replaced by the
        // character list.
        return localizedText(Fr::text("Caractères refusés dans l’hôte « %1 » : %2. Saisissez "
                                      "seulement le nom ou l’adresse IP du serveur, sans "
                                      "protocole, identifiant ni chemin."),
                             language, tables)
            .arg(value, characters);
    case AddressField::port:
        return localizedText(
                   Fr::text("Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535."),
                   language, tables)
            .arg(value);
    case AddressField::credentials:
        return localizedText(Fr::text("L’identifiant ou le mot de passe contient un caractère de "
                                      "contrôle : il ne peut pas être envoyé au serveur."),
                             language, tables);
    // Remote paths have several kinds of problem, so they leave this switch and are worded by kind
    // in the next one.
    case AddressField::remotePath:
        break;
    }
    switch (problem.kind) {
    case AddressProblemKind::relative:
        return localizedText(Fr::text("Le chemin distant « %1 » doit commencer par « / »."),
                             language, tables)
            .arg(value);
    case AddressProblemKind::dotComponent:
        // The single call with two arguments matters here too, since a path may itself contain
        // "%2".
        return localizedText(Fr::text("Le chemin distant « %1 » contient l’élément « %2 », qui "
                                      "n’est pas accepté."),
                             language, tables)
            .arg(value, problem.component);
    case AddressProblemKind::tooLong:
        return localizedText(Fr::text("Le chemin distant dépasse %1 caractères."), language, tables)
            .arg(maximumRemoteRootLength);
    // The path checks above do not produce `empty` or `outOfRange`; they are listed to complete
    // the switch and share the wording for refused characters.
    case AddressProblemKind::empty:
    case AddressProblemKind::outOfRange:
    case AddressProblemKind::refusedCharacters:
        break;
    }
    return localizedText(Fr::text("Caractères refusés dans le chemin distant « %1 » : %2."),
                         language, tables)
        .arg(value, characters);
}

QString refusedCharacterName(char32_t scalar, AppLanguage language,
                             const TranslationTables& tables) {
    // The space must be tested first, because `isInvisibleInAddress` also accepts it and would
    // have it shown as an escape.
    if (scalar == U' ')
        return localizedText(Fr::text("espace"), language, tables);
    if (isInvisibleInAddress(scalar))
        return escapedCharacter(scalar);
    // The length of 1 is required: `scalar` is a single value with no terminator after it.
    return QString::fromUcs4(&scalar, 1);
}

} // namespace vistrel
