/*
 * Builds the events a transfer reports and turns the running totals of TransferProgress into a bar
 * fraction and a time estimate. Each factory wraps one payload alternative, whose position in the
 * variant is what kind() reads back. The two calculations only read the totals, so they can be
 * asked at any moment of a run.
 */
#include "model/TransferProgress.h"

#include <algorithm>
#include <type_traits>

namespace vistrel {

namespace {

// Below complete, so that only finished files can fill the bar.
constexpr double fractionCap = 0.99;

// kind() casts the variant's index to a Kind, so the two lists must change together; here failed,
// the last kind, is checked against its alternative.
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(TransferEvent::Kind::failed),
                                              TransferEvent::Payload>,
                   TransferEvent::Failed>,
    "the alternatives of a transfer event follow the order of its kinds");

} // namespace

TransferEvent TransferEvent::started(QString path, int attempt) {
    return {Started{std::move(path), attempt}};
}

TransferEvent TransferEvent::transferred(QString path, qint64 fileBytes) {
    return {Transferred{std::move(path), fileBytes}};
}

TransferEvent TransferEvent::retrying(QString path, int nextAttempt, QString message) {
    return {Retrying{std::move(path), nextAttempt, std::move(message)}};
}

TransferEvent TransferEvent::succeeded(QString path, qint64 accountedBytes) {
    return {Succeeded{std::move(path), accountedBytes}};
}

TransferEvent TransferEvent::failed(QString path, QString message) {
    return {Failed{std::move(path), std::move(message), std::nullopt}};
}

// Words the message at once in the language of the run and keeps the words too, so it can be said
// again in another language.
TransferEvent TransferEvent::failed(QString path, const WordedText& words, AppLanguage language) {
    return {Failed{std::move(path), words.in(language), words}};
}

const QString& TransferEvent::path() const {
    // The explicit return type matters: a deduced one would return a copy, and the reference
    // handed out would dangle. Each alternative needs a `path` member for this to compile.
    return std::visit([](const auto& event) -> const QString& { return event.path; }, payload);
}

double TransferProgress::fraction() const {
    if (totalFiles < 1)
        return 0;
    // Comes before the byte counts, so a finished run reads 1 even when fewer bytes were counted
    // than planned.
    if (completedFiles >= totalFiles)
        return 1;
    if (rowFraction)
        return std::clamp(*rowFraction, 0.0, fractionCap);
    // Without bytes to measure, for example when the files are empty, the file count decides: 1 of
    // 4 gives 0.25.
    if (totalBytes < 1)
        return static_cast<double>(completedFiles) / static_cast<double>(totalFiles);
    // With 995 of 1000 bytes counted and a file still running, 0.995 is held at 0.99.
    return std::min(static_cast<double>(transferredBytes) / static_cast<double>(totalBytes),
                    fractionCap);
}

std::optional<double> TransferProgress::estimatedTimeRemaining() const {
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones.
    if (finishedAt || completedFiles >= totalFiles || !(bytesPerSecond > 0))
        return std::nullopt;
    // Counted bytes may exceed the planned total; the floor at 0 keeps the estimate from going
    // negative. With 600 bytes left at 200 per second the answer is 3 seconds.
    const qint64 remaining = std::max<qint64>(totalBytes - transferredBytes, 0);
    return static_cast<double>(remaining) / bytesPerSecond;
}

} // namespace vistrel
