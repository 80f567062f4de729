/*
 * Words the reasons a listing leaves an entry out, and writes names so that they can be displayed.
 * A name goes through one loop that decodes a character at a time from its bytes, then keeps it or
 * replaces it with an escape; bytes that do not decode are escaped singly. The list message
 * combines names already in shown form with the worded reasons, so names have to be escaped before
 * it is called.
 */
#include "model/EntryRefusal.h"

#include "model/MessageFormat.h"

#include <QStringList>

namespace vistrel {

namespace {

QString hexadecimal(char32_t value, int width) {
    return QStringLiteral("%1").arg(uint(value), width, 16, QChar(u'0'));
}

// The scalar value of the UTF-8 sequence at the start of `bytes` and its length, or a length
// of 0 when the bytes there are not a shortest, complete sequence of a Unicode scalar.
std::pair<char32_t, qsizetype> nextScalar(QByteArrayView bytes) {
    // front() needs at least one byte, which the loop in shownEntryName guarantees.
    const auto lead = uchar(bytes.front());
    // The lead byte's high bits give the length. A continuation byte (0x80 to 0xBF) or 0xF8 and
    // above cannot start a sequence and gives 0.
    const qsizetype length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
    if (length == 0 || length > bytes.size())
        return {0, 0};
    // The mask drops the length marker from the lead byte. For 0xC3 0xA9, length 2 gives the mask
    // 0x1F and the value 3, then 3 << 6 | 0x29 makes 0xE9.
    char32_t scalar = length == 1 ? lead : lead & (0x7F >> length);
    for (qsizetype index = 1; index < length; ++index) {
        const auto next = uchar(bytes[index]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        scalar = (scalar << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. 0xC0 0xAF decodes to 0x2F,
    // below 0x80, so this second spelling of a slash is refused.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (scalar < shortest[length] || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF))
        return {0, 0};
    return {scalar, length};
}

} // namespace

QString entryRefusalText(EntryRefusal reason, AppLanguage language,
                         const TranslationTables& tables) {
    switch (reason) {
    case EntryRefusal::emptyName:
        return localizedText(Fr::text("son nom est vide"), language, tables);
    case EntryRefusal::dotName:
        return localizedText(Fr::text("son nom est « . » ou « .. »"), language, tables);
    case EntryRefusal::slash:
        return localizedText(Fr::text("son nom contient « / »"), language, tables);
    case EntryRefusal::backslash:
        return localizedText(Fr::text("son nom contient « \\ », qu’un serveur peut lire comme un "
                                      "séparateur de dossiers"),
                             language, tables);
    case EntryRefusal::controlCharacter:
        return localizedText(Fr::text("son nom contient un caractère de contrôle"), language,
                             tables);
    case EntryRefusal::notUTF8:
        return localizedText(Fr::text("son nom n’est pas écrit en UTF-8"), language, tables);
    case EntryRefusal::duplicate:
        return localizedText(Fr::text("le serveur l’indique deux fois"), language, tables);
    case EntryRefusal::invalidSize:
        return localizedText(Fr::text("sa taille n’est pas valide"), language, tables);
    case EntryRefusal::unsupportedType:
        return localizedText(Fr::text("le serveur ne le décrit ni comme un fichier, ni comme un "
                                      "dossier, ni comme un lien"),
                             language, tables);
    case EntryRefusal::unreadableDescription:
        return localizedText(Fr::text("le serveur le décrit de façon illisible"), language, tables);
    case EntryRefusal::symbolicLink:
        return localizedText(Fr::text("c’est un lien symbolique, que Vistrel ne suit pas"),
                             language, tables);
    case EntryRefusal::specialFile:
        return localizedText(Fr::text("c’est un fichier spécial (tube, socket ou périphérique)"),
                             language, tables);
    }
    return {};
}

QString shownEntryName(QByteArrayView bytes) {
    QString shown;
    while (!bytes.isEmpty()) {
        const auto [scalar, length] = nextScalar(bytes);
        if (length == 0) {
            shown += QStringLiteral("\\x") + hexadecimal(uchar(bytes.front()), 2);
            // Only one byte is dropped, so a valid character right after a broken one survives:
            // 0xC3 0x41 is shown as \xc3A.
            bytes = bytes.sliced(1);
            continue;
        }
        const QChar::Category category = QChar::category(scalar);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            shown += escapedCharacter(scalar);
        else
            shown += QString::fromUcs4(&scalar, 1);
        bytes = bytes.sliced(length);
    }
    return shown;
}

QString escapedCharacter(char32_t scalar) {
    return scalar < 0x80 ? QStringLiteral("\\x") + hexadecimal(scalar, 2)
                         : QStringLiteral("\\u") + hexadecimal(scalar, 4);
}

QString shownEntryName(const QString& name) {
    return shownEntryName(QByteArrayView(name.toUtf8()));
}

QString skippedEntriesMessage(const std::vector<SkippedEntry>& skipped, AppLanguage language,
                              const TranslationTables& tables) {
    // Translated once and reused per entry; the name fills the first %@ and the reason the second.
    const QString format =
        localizedText(Fr::text("« %@ » n’est pas affiché : %@."), language, tables);
    QStringList lines;
    for (const SkippedEntry& entry : skipped)
        lines.append(formatMessage(
            format, QStringList{entry.name, entryRefusalText(entry.reason, language, tables)}));
    return lines.join(u'\n');
}

} // namespace vistrel
