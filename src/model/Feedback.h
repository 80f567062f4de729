#pragma once

#include "model/MakerSite.h"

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

// Where feedback is sent: the feedback script of the maker's site, whose extra certificates
// the request trusts. Tests give another site; the product uses the one of its build.
struct FeedbackService {
    MakerSite site;

    QUrl endpoint() const { return site.address(QStringLiteral("/app/vistrel/avis.php")); }
};

} // namespace vistrel
