#pragma once

#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

namespace vistrel::testing {

// The French keys (the <source>s) of a translation table in lupdate's .ts form; empty when
// the table cannot be read.
inline QStringList translationKeys(QIODevice& table) {
    QStringList keys;
    QXmlStreamReader reader(&table);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("source"))
            keys << reader.readElementText();
    }
    return reader.hasError() ? QStringList() : keys;
}

} // namespace vistrel::testing
