#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// One prepared screenshot: a JPEG of at most 1 MiB drawn on white, with no metadata segment
// left in it, and a JPEG thumbnail whose longer side is at most 192 pixels.
struct FeedbackImage {
    QUuid id = QUuid::createUuid();
    QByteArray jpeg;
    int width = 0;
    int height = 0;
    QByteArray thumbnail;

    friend bool operator==(const FeedbackImage&, const FeedbackImage&) = default;
};

inline constexpr int maximumFeedbackImages = 3;

enum class FeedbackKind { bug, idea, question };

// The text the report carries for `kind`: "bug", "idea" or "question".
QString rawValue(FeedbackKind kind);
std::optional<FeedbackKind> feedbackKindFromRawValue(const QString& raw);

// Limits of a report.
inline constexpr qsizetype maximumFeedbackMessageLength = 4000; // graphemes, after trimming
inline constexpr qsizetype maximumAttachedErrorLength = 1000;   // graphemes, before sanitising
inline constexpr qsizetype maximumFeedbackTextBodySize = 16384; // bytes, without image strings
inline constexpr qsizetype maximumFeedbackBodySize = 4211720;   // bytes, images included

// The content of the feedback form. The default value is the empty draft; `id` is drawn
// anew for every draft.
//
struct FeedbackDraft {
    FeedbackKind kind = FeedbackKind::bug;
    // As typed, untrimmed.
    QString message;
    // As typed, untrimmed; empty for an anonymous report.
    QString email;
    // Attach the last error text shown.
    bool includesLastError = false;
    // The remembered reply address was already put into this draft.
    bool hasLoadedEmail = false;
    // At most three.
    std::vector<FeedbackImage> images;
    QUuid id = QUuid::createUuid();

    // The trimmed message holds 1 to 4,000 user-perceived characters.
    bool isMessageValid() const;
    // The trimmed address is empty (an anonymous report) or passes `isValidFeedbackEmail`.
    bool isEmailValid() const;

    friend bool operator==(const FeedbackDraft&, const FeedbackDraft&) = default;
};

// The reply-address rule for an already trimmed, non-empty text: ASCII only, at most 254
// characters, one "@", a local part of at most 64 and domain labels of at most 63, in the
// usual dot-atom form with a last label starting with a letter.
bool isValidFeedbackEmail(const QString& trimmedAddress);

// Control characters of a text the user typed or an error text, made visible so that the
// maker reads what was sent: tab, line feed and carriage return stay; vertical tab and form
// feed become line feeds; the other C0 characters and DEL become their Control Pictures
// symbols (U+2400 + value, U+2421).
QString sanitizeReportText(const QString& text);

// The last error text as a report attaches it, and as the form's preview shows it: its first
// 1,000 user-perceived characters, sanitised.
QString attachedErrorText(const QString& shownError);

// The report that travels. Its JSON keys are the field names; `email` and `lastError` are
// written as null when absent, `images` is left out when there are none.
struct FeedbackReport {
    struct App {
        QString version;
        QString build;
        QString channel = QStringLiteral("RTM");
        // Two-letter code of the interface language.
        QString language;
        friend bool operator==(const App&, const App&) = default;
    };
    // The peer's key names the machine "mac"; on Linux it carries this machine's values.
    struct Mac {
        QString model;
        QString architecture;
        QString macOS;
        friend bool operator==(const Mac&, const Mac&) = default;
    };

    // 2 when the report carries images, 1 otherwise.
    int schema = 1;
    FeedbackKind type = FeedbackKind::bug;
    QString message;
    std::optional<QString> email;
    App app;
    Mac mac;
    QString sentAt;
    std::optional<QString> lastError;
    // Standard Base64 of each JPEG, in the draft's order; absent when empty.
    QStringList images;

    QJsonObject toJson() const;
    // Compact UTF-8 JSON; "/" is not escaped, so Base64 keeps its size.
    QByteArray encoded() const;
    // The same form, with `email`, `lastError` and `images` optional; nothing for anything
    // else.
    static std::optional<FeedbackReport> fromJson(const QJsonObject& object);

    friend bool operator==(const FeedbackReport&, const FeedbackReport&) = default;
};

// `when` as an internet date-time in `zone`, whole seconds: "2026-12-16T21:03:06Z" at
// offset 0, "2026-12-17T02:33:06+05:30" elsewhere.
QString feedbackSentAtText(const QDateTime& when,
                           const QTimeZone& zone = QTimeZone::systemTimeZone());

// The outcome of one sending; `reference` only means something for `accepted`, and is empty
// when the site accepted the report without a readable reference.
struct FeedbackSendResult {
    // noAddress: the build names no site to send to, so nothing was sent.
    enum class Kind {
        accepted,
        invalid,
        tooLarge,
        rateLimited,
        unavailable,
        imagesRefused,
        noAddress
    };

    Kind kind = Kind::unavailable;
    QString reference;

    static FeedbackSendResult acceptedAs(QString reference) {
        return {Kind::accepted, std::move(reference)};
    }

    friend bool operator==(const FeedbackSendResult& a, const FeedbackSendResult& b) {
        return a.kind == b.kind && (a.kind != Kind::accepted || a.reference == b.reference);
    }
};

} // namespace vistrel
