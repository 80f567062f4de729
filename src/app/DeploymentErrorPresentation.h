#pragma once

#include <QFlags>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// Whether `shown` displays `text`: both present, the first not blank, and the two equal once
// trimmed of white space and line breaks, compared canonically (a decomposed "é" is the same
// text as a precomposed one). Every place that clears an error only while it is still the one
// shown asks this.
bool isSameMessage(const std::optional<QString>& shown, const std::optional<QString>& text);

// Where an error text comes from, so that dismissing its banner clears only those places.
enum class ErrorSource : unsigned {
    application = 1 << 0, // the model's errorMessage
    connection = 1 << 1,  // the last failed connection test
    manual = 1 << 2,      // the manual deployment's
    appFiles = 1 << 3,    // the application folder's
    backup = 1 << 4,      // the automatic version's
};
Q_DECLARE_FLAGS(ErrorSources, ErrorSource)
Q_DECLARE_OPERATORS_FOR_FLAGS(ErrorSources)

// The pending error texts merged into one banner per distinct text, each with the sources that
// hold it. A value rebuilt from the current texts whenever they change; dismissing a banner is
// the model's `dismissError` with the message's text and sources.
struct DeploymentErrorPresentation {
    struct Message {
        // Trimmed, never empty; also the banner's identity, unique in a presentation.
        QString text;
        ErrorSources sources;

        friend bool operator==(const Message&, const Message&) = default;
    };

    // The texts a screen shows, by source; a screen leaves out what it does not show (the
    // deployment screen passes the connection text only while the connection failed).
    struct Texts {
        std::optional<QString> application;
        std::optional<QString> connection;
        std::optional<QString> manual;
        std::optional<QString> appFiles;
        std::optional<QString> backup;
    };

    // In the order each text first appears among application, manual, appFiles, backup and
    // last connection; blank texts give no banner.
    static DeploymentErrorPresentation build(const Texts& texts);

    // Some banner shows `text` (isSameMessage, the banner's text first).
    bool containsMessage(const QString& text) const;

    std::vector<Message> messages;

    friend bool operator==(const DeploymentErrorPresentation&,
                           const DeploymentErrorPresentation&) = default;
};

} // namespace vistrel
