#include "app/AppVersion.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vistrel {

QString appVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.2.0") : version;
}

QString appBuild() {
    const QVariant build =
        QCoreApplication::instance() ? qApp->property(appBuildProperty) : QVariant();
    if (build.typeId() != QMetaType::QString || build.toString().isEmpty())
        return QStringLiteral("—");
    return build.toString();
}

QString appVersionLabel(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("Version"), language, tables) + u' ' + appVersion() +
           QStringLiteral(" · ") + localizedText(Fr::text("build"), language, tables) + u' ' +
           appBuild();
}

std::optional<QString> fontLicenseText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

namespace {

// Qt's long format names the weekday in most locales ("dddd d MMMM yyyy" for fr_FR); the
// release notes show the day, month and year only, in the locale's own order and words.
QString longDatePatternWithoutWeekday(const QLocale& locale) {
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,\\s]*"));
    pattern.remove(weekday);
    static const QRegularExpression trailing(QStringLiteral("[,\\s]+$"));
    pattern.remove(trailing);
    return pattern.trimmed();
}

} // namespace

QString releaseDateText(AppLanguage language, const QString& date) {
    // A calendar date has no time zone, so no zone of the machine can move it to another day.
    const QDate parsed = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!parsed.isValid() || parsed.toString(QStringLiteral("yyyy-MM-dd")) != date)
        return date;
    const QLocale locale(localeIdentifier(language));
    return locale.toString(parsed, longDatePatternWithoutWeekday(locale));
}

} // namespace vistrel
