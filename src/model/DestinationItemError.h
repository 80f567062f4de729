#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <QString>

namespace vistrel {

// Base of a family about one item of the destination, named by its relative path. Its message
// is worded for a server or for a local target folder (`userMessage`, which the family
// writes); its description is the server's wording in French.
template <class Family, class CaseType>
class DestinationItemError : public ErrorFamily<Family, CaseType> {
public:
    DestinationItemError(CaseType errorCase, QString relativePath)
        : ErrorFamily<Family, CaseType>(errorCase)
        , m_relativePath(std::move(relativePath)) {}

    const QString& relativePath() const { return m_relativePath; }
    QString description() const override {
        return this->userMessage(false, AppLanguage::french, TranslationTables::bundled())
            .value_or(QString());
    }
    std::optional<QString> debugPayload() const { return m_relativePath; }

private:
    QString m_relativePath;
};

} // namespace vistrel
