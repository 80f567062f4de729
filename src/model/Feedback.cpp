/*
 * Checks what the user typed into the feedback form and turns a report into JSON and back. The
 * draft's checks trim a text before they judge it, and leave the stored text as typed. Error text
 * is shortened and then made readable by `attachedErrorText`. `toJson` and `fromJson` share the
 * key names and the kind names, so a change to one side needs the same change on the other.
 * Reading stops at the first field that does not fit and gives no partial report.
 */
#include "model/Feedback.h"

#include "core/Unicode.h"
#include "core/ValueNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace vistrel {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

QJsonValue optionalText(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Absent and null both read as none; anything but a string is refused.
bool readOptionalText(const QJsonObject& object, const char* name, std::optional<QString>& out) {
    // A missing key gives an undefined value and a written null gives a null one. Both return true
    // and leave `out` untouched, so the caller has to pass in an empty optional.
    const QJsonValue value = object.value(key(name));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool readText(const QJsonObject& object, const char* name, QString& out) {
    // A missing key fails the string test like a wrong type does. An empty string passes, since
    // the length is not looked at here.
    const QJsonValue value = object.value(key(name));
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// Listed in the order of the enumerators of `FeedbackKind`. These texts travel in the JSON under
// "type", so renaming one makes reports written earlier unreadable.
constexpr auto feedbackKindNames = valueNames<FeedbackKind>({u"bug", u"idea", u"question"});

} // namespace

QString rawValue(FeedbackKind kind) {
    return feedbackKindNames.nameOf(kind);
}

std::optional<FeedbackKind> feedbackKindFromRawValue(const QString& raw) {
    return feedbackKindNames.parse(raw);
}

bool FeedbackDraft::isMessageValid() const {
    // Trimming comes first, so a message of three spaces counts as empty and outer blank lines do
    // not use up the 4,000.
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(message);
    return !trimmed.isEmpty() && unicode::graphemeCount(trimmed) <= maximumFeedbackMessageLength;
}

bool FeedbackDraft::isEmailValid() const {
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(email);
    return trimmed.isEmpty() || isValidFeedbackEmail(trimmed);
}

bool isValidFeedbackEmail(const QString& trimmedAddress) {
    const QString& text = trimmedAddress;
    if (unicode::graphemeCount(text) > 254)
        return false;
    // Looks at UTF-16 units. A character beyond U+FFFF is stored as two surrogates, both above
    // 0x7f, so it is refused too.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; }))
        return false;
    // Empty parts are kept so that the count shows each "@": "a@@b.org" gives three parts and is
    // refused here. "@b.org" gives two and is left for the pattern to refuse.
    const QStringList parts = text.split(u'@', Qt::KeepEmptyParts);
    if (parts.size() != 2 || unicode::graphemeCount(parts[0]) > 64)
        return false;
    for (const QString& label : parts[1].split(u'.', Qt::KeepEmptyParts))
        if (unicode::graphemeCount(label) > 63)
            return false;
    // A line break before the end would satisfy "$"; a trimmed address holds none anyway.
    if (text.contains(u'\n'))
        return false;
    static const QString localPart = QStringLiteral("[A-Za-z0-9!#$%\\&*+/=?^_`\\{|\\}~-]+");
    static const QString domainLabel = QStringLiteral("[A-Za-z0-9]+(?:-+[A-Za-z0-9]+)*");
    static const QRegularExpression pattern(
        QStringLiteral("^") + localPart + QStringLiteral("(?:\\.") + localPart +
        QStringLiteral(")*@(?:") + domainLabel +
        QStringLiteral("\\.)+[A-Za-z][A-Za-z0-9]*(?:-+[A-Za-z0-9]+)*$"));
    return pattern.match(text).hasMatch();
}

QString attachedErrorText(const QString& shownError) {
    // The cut is made on the text as shown. Sanitising then swaps one UTF-16 unit for one, so it
    // cannot lengthen the result.
    return sanitizeReportText(unicode::leadingGraphemes(shownError, maximumAttachedErrorLength));
}

QString sanitizeReportText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        // The kept and the line-feed characters have to be tested before the general `< 0x20`
        // case, which would turn a tab into U+2409. An escape, 0x1b, does reach that case and
        // becomes 0x2400 + 0x1b = U+241B. Surrogate halves fall through to the last branch
        // unchanged, so pairs stay whole.
        if (unit == u'\t' || unit == u'\n' || unit == u'\r')
            result += c;
        else if (unit == 0x0b || unit == 0x0c)
            result += u'\n';
        else if (unit < 0x20)
            result += QChar(char16_t(0x2400 + unit));
        else if (unit == 0x7f)
            result += QChar(char16_t(0x2421));
        else
            result += c;
    }
    return result;
}

QJsonObject FeedbackReport::toJson() const {
    // `schema` is written as it stands and not worked out from `images`; whoever fills the report
    // has to keep the two in step.
    QJsonObject object{
        {key("schema"), schema},
        {key("type"), rawValue(type)},
        {key("message"), message},
        {key("email"), optionalText(email)},
        {key("app"), QJsonObject{{key("version"), app.version},
                                 {key("build"), app.build},
                                 {key("channel"), app.channel},
                                 {key("language"), app.language}}},
        {key("mac"), QJsonObject{{key("model"), mac.model},
                                 {key("architecture"), mac.architecture},
                                 {key("macOS"), mac.macOS}}},
        {key("sentAt"), sentAt},
        {key("lastError"), optionalText(lastError)},
    };
    if (!images.isEmpty())
        object.insert(key("images"), QJsonArray::fromStringList(images));
    return object;
}

QByteArray FeedbackReport::encoded() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<FeedbackReport> FeedbackReport::fromJson(const QJsonObject& object) {
    FeedbackReport report;
    const QJsonValue schema = object.value(key("schema"));
    // `toInt` gives 0 for a number that is not whole or does not fit an int, so 1.5 is compared
    // with 0 and refused.
    if (!schema.isDouble() || schema.toDouble() != double(schema.toInt()))
        return std::nullopt;
    report.schema = schema.toInt();
    QString type;
    if (!readText(object, "type", type))
        return std::nullopt;
    const std::optional<FeedbackKind> kind = feedbackKindFromRawValue(type);
    if (!kind)
        return std::nullopt;
    report.type = *kind;
    // A missing or wrongly typed "app" or "mac" becomes an empty object here. The first required
    // text looked up in it then fails, which refuses the report.
    const QJsonObject app = object.value(key("app")).toObject();
    const QJsonObject mac = object.value(key("mac")).toObject();
    if (!readText(object, "message", report.message) ||
        !readOptionalText(object, "email", report.email) ||
        !readText(app, "version", report.app.version) ||
        !readText(app, "build", report.app.build) ||
        !readText(app, "channel", report.app.channel) ||
        !readText(app, "language", report.app.language) ||
        !readText(mac, "model", report.mac.model) ||
        !readText(mac, "architecture", report.mac.architecture) ||
        !readText(mac, "macOS", report.mac.macOS) || !readText(object, "sentAt", report.sentAt) ||
        !readOptionalText(object, "lastError", report.lastError))
        return std::nullopt;
    const QJsonValue images = object.value(key("images"));
    // Only a missing key means no images: a null is refused as not being an array. An empty array
    // reads the same as a missing key. The strings are not decoded here.
    if (!images.isUndefined()) {
        if (!images.isArray())
            return std::nullopt;
        for (const QJsonValue& image : images.toArray()) {
            if (!image.isString())
                return std::nullopt;
            report.images << image.toString();
        }
    }
    return report;
}

QString feedbackSentAtText(const QDateTime& when, const QTimeZone& zone) {
    const QDateTime local = when.toTimeZone(zone);
    // Taken from the converted moment, so daylight saving counts as it applied at `when`, not as
    // it applies now.
    const int offset = local.offsetFromUtc();
    QString text = local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (offset == 0)
        return text + u'Z';
    // The sign is written separately, so both parts have to be positive. An offset of -12600
    // seconds gives 210 minutes, then 210 / 60 = 3 and 210 % 60 = 30, written "-03:30".
    const int minutes = std::abs(offset) / 60;
    return text + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace vistrel
