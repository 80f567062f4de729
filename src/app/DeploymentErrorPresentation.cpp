#include "app/DeploymentErrorPresentation.h"

#include "core/Unicode.h"

#include <utility>

namespace vistrel {

bool isSameMessage(const std::optional<QString>& shown, const std::optional<QString>& text) {
    if (!shown || !text)
        return false;
    const QString first = unicode::trimmedWhitespaceAndNewlines(*shown);
    if (first.isEmpty())
        return false;
    // Texts reach the model from servers and files spelled either way; the one the user sees
    // and the one a banner keeps may differ only in how an accent is encoded.
    return unicode::canonicallyEqual(first, unicode::trimmedWhitespaceAndNewlines(*text));
}

DeploymentErrorPresentation DeploymentErrorPresentation::build(const Texts& texts) {
    // The connection text comes last, so a failed test repeated as the operation's error
    // shows at the operation error's place.
    const std::pair<ErrorSource, const std::optional<QString>*> candidates[] = {
        {ErrorSource::application, &texts.application}, {ErrorSource::manual, &texts.manual},
        {ErrorSource::appFiles, &texts.appFiles},       {ErrorSource::backup, &texts.backup},
        {ErrorSource::connection, &texts.connection},
    };
    DeploymentErrorPresentation presentation;
    for (const auto& [source, text] : candidates) {
        if (!*text)
            continue;
        const QString trimmed = unicode::trimmedWhitespaceAndNewlines(**text);
        if (trimmed.isEmpty())
            continue;
        bool merged = false;
        for (Message& message : presentation.messages) {
            if (isSameMessage(message.text, trimmed)) {
                message.sources |= source;
                merged = true;
                break;
            }
        }
        if (!merged)
            presentation.messages.push_back(Message{trimmed, source});
    }
    return presentation;
}

bool DeploymentErrorPresentation::containsMessage(const QString& text) const {
    for (const Message& message : messages) {
        if (isSameMessage(message.text, text))
            return true;
    }
    return false;
}

} // namespace vistrel
