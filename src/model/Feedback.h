#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

namespace vistrel {

enum class FeedbackKind { bug, idea, question };

// The content of the feedback form. The default value is the empty draft; `id` is drawn
// anew for every draft.
//
// The prepared screenshots join the draft with the feedback form.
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
    QUuid id = QUuid::createUuid();

    friend bool operator==(const FeedbackDraft&, const FeedbackDraft&) = default;
};

// The outcome of one sending; `reference` only means something for `accepted`.
struct FeedbackSendResult {
    enum class Kind { accepted, invalid, tooLarge, rateLimited, unavailable, imagesRefused };

    Kind kind = Kind::unavailable;
    QString reference;

    static FeedbackSendResult acceptedAs(QString reference) {
        return {Kind::accepted, std::move(reference)};
    }

    friend bool operator==(const FeedbackSendResult& a, const FeedbackSendResult& b) {
        return a.kind == b.kind && (a.kind != Kind::accepted || a.reference == b.reference);
    }
};

// Where feedback is sent. Tests give another endpoint; the product uses the default one.
struct FeedbackService {
    QUrl endpoint = defaultEndpoint();

    static QUrl defaultEndpoint() {
        return QUrl(QStringLiteral("https://www.dunmere.be/vistrel/feedback.php"));
    }
};

} // namespace vistrel
