// long_text_table <bundled table .ts> <long-text table .ts>
//
// Writes the long-text table the screen tests picture in: for every French key of a bundled
// table, a text 40 % longer (rounded up), so that a layout shows whether it makes room for a
// language with longer words than the shipped ones. Each line of the key keeps its text and
// grows by its share of the extra length, so line breaks and placeholders (%1, %@, %d) stay
// where they are. The table is compiled with lrelease for the tests and never shipped.
#include "support/TranslationKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// `count` letters of a repeated word; words after the first come with a space before them,
// so a wrapped label can still break the added length into lines as a longer sentence would.
QString filler(qsizetype count) {
    static const QString word = QStringLiteral("étendu");
    if (count <= 0)
        return {};
    // Too short for a space and a letter: the letters join the last word.
    if (count < 3)
        return word.left(count);
    QString text;
    while (text.size() < count)
        text += u' ' + word;
    text.truncate(count);
    // A space at the end would add nothing a person sees.
    if (text.endsWith(u' '))
        text[text.size() - 1] = word.at(0);
    return text;
}

QString lengthened(const QString& key) {
    const QStringList lines = key.split(u'\n');
    const qsizetype extra = (key.size() * 2 + 4) / 5; // 40 %, rounded up
    qsizetype letters = 0;
    for (const QString& line : lines)
        letters += line.size();
    if (letters == 0)
        return key;
    // Each line its share, rounded down; what rounding left over goes to the longest line.
    QList<qsizetype> shares;
    qsizetype given = 0;
    qsizetype longest = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        shares << extra * lines[index].size() / letters;
        given += shares.last();
        if (lines[index].size() > lines[longest].size())
            longest = index;
    }
    shares[longest] += extra - given;
    QStringList grown;
    for (qsizetype index = 0; index < lines.size(); ++index)
        grown << lines[index] + filler(shares[index]);
    return grown.join(u'\n');
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: long_text_table <bundled .ts> <long-text .ts>\n");
        return 2;
    }
    QFile input(arguments[1]);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    const QStringList keys = vistrel::testing::translationKeys(input);
    if (keys.isEmpty()) {
        std::fprintf(stderr, "%s: no messages could be read\n", qPrintable(arguments[1]));
        return 1;
    }

    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("fr"));
    writer.writeStartElement(QStringLiteral("context"));
    writer.writeTextElement(QStringLiteral("name"), QStringLiteral("Fr"));
    for (const QString& key : keys) {
        writer.writeStartElement(QStringLiteral("message"));
        writer.writeTextElement(QStringLiteral("source"), key);
        writer.writeTextElement(QStringLiteral("translation"), lengthened(key));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return output.commit() ? 0 : 1;
}
