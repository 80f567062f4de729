/*
 * Checks the small values that carry progress to the user: the phase of the application, the state
 * of the connection, the counters of a transfer and the events reported for a file. Phase,
 * connection state and event each pair a kind with a payload, and both take part in equality,
 * while the label shown may ignore the payload. The counters are plain fields, from which a
 * fraction and a remaining time are computed on request. Those computations have to give a
 * sensible answer for totals that are zero, exceeded or not yet known.
 */
#include "model/AppPhase.h"
#include "model/ConnectionState.h"
#include "model/TransferProgress.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using Phase = AppPhase::Kind;
using ConnectionKind = ConnectionState::Kind;
using P = RemoteProtocol;

// Waiting for a confirmation is not busy, since nothing runs until the user answers, whereas
// stopping still is. Both the flag and the label come from the kind.
TEST(AppPhaseTest, OnlyRunningOperationsAreBusy) {
    const struct {
        AppPhase phase;
        bool busy;
        const char* title;
    } cases[] = {
        {AppPhase::failed(QStringLiteral("Disque plein")), false, "Échec"},
        {Phase::ready, false, "Prêt"},
        {Phase::testingConnection, true, "Test de connexion"},
        {Phase::analyzing, true, "Analyse en cours"},
        {Phase::awaitingConfirmation, false, "Plan à confirmer"},
        {Phase::transferring, true, "Synchronisation en cours"},
        {Phase::stopping, true, "Arrêt en cours"},
        {Phase::completed, false, "Synchronisation terminée"},
        {Phase::partialFailure, false, "Synchronisation partielle"},
        {Phase::cancelled, false, "Transfert arrêté"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.phase.isBusy(), c.busy) << qPrintable(c.phase.title());
        EXPECT_EQ(c.phase.title(), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(AppPhase().kind(), Phase::ready);
}

// The label says only that something failed; the detail is in message(). Equality must include
// that detail, or a second failure with another cause would look like no change.
TEST(AppPhaseTest, FailuresCompareByMessageButShareOneLabel) {
    const AppPhase disk = AppPhase::failed(QStringLiteral("Disque plein"));
    const AppPhase network = AppPhase::failed(QStringLiteral("Réseau coupé"));
    EXPECT_NE(disk, network);
    EXPECT_EQ(disk, AppPhase::failed(QStringLiteral("Disque plein")));
    EXPECT_EQ(disk.title(), network.title());
    EXPECT_EQ(disk.message(), QStringLiteral("Disque plein"));
    EXPECT_NE(disk, AppPhase(Phase::ready));
    EXPECT_EQ(AppPhase(Phase::analyzing), Phase::analyzing);
    // A phase without a message gives an empty text, so message() can be read without checking the
    // kind first.
    EXPECT_TRUE(AppPhase(Phase::completed).message().isEmpty());
}

TEST(ConnectionStateTest, LabelsFollowTheProtocol) {
    // Columns: sftp, ftp, ftpsImplicit, ftpPlain, local.
    const struct {
        // The protocol changes only some labels. A local target has no connection, so its failed,
        // disconnected and trusted labels speak of the folder. Plain FTP departs from the other
        // servers only when trusted, where it must say that the link is not encrypted.
        ConnectionState state;
        std::array<const char*, 5> titles;
    } cases[] = {
        {ConnectionState::needsHostKeyApproval(QStringLiteral("SHA256:abc")),
         {"Identité du serveur à confirmer", "Identité du serveur à confirmer",
          "Identité du serveur à confirmer", "Identité du serveur à confirmer",
          "Identité du serveur à confirmer"}},
        {ConnectionState::failed(QStringLiteral("refusé")),
         {"Connexion impossible", "Connexion impossible", "Connexion impossible",
          "Connexion impossible", "Dossier cible introuvable"}},
        {ConnectionKind::disconnected,
         {"Non connecté", "Non connecté", "Non connecté", "Non connecté",
          "Dossier cible non vérifié"}},
        {ConnectionKind::checking,
         {"Vérification…", "Vérification…", "Vérification…", "Vérification…", "Vérification…"}},
        {ConnectionKind::trusted,
         {"Connexion sécurisée", "Connexion sécurisée", "Connexion sécurisée",
          "Connexion FTP non chiffrée", "Dossier cible prêt"}},
    };
    for (const auto& c : cases) {
        // Titles are matched to protocols by position, so the columns have to follow the order of
        // allRemoteProtocols and provide one title for each.
        for (std::size_t i = 0; i < allRemoteProtocols.size(); ++i)
            EXPECT_EQ(c.state.title(allRemoteProtocols[i]), QString::fromUtf8(c.titles[i]))
                << qPrintable(rawValue(allRemoteProtocols[i]));
    }
}

TEST(ConnectionStateTest, PayloadsBelongToTheirCaseAndTakePartInEquality) {
    // Both states carry the same text on purpose: only the kind, and the accessor that returns the
    // text, can tell them apart.
    const auto approval = ConnectionState::needsHostKeyApproval(QStringLiteral("SHA256:abc"));
    const auto failure = ConnectionState::failed(QStringLiteral("SHA256:abc"));
    EXPECT_EQ(approval.fingerprint(), QStringLiteral("SHA256:abc"));
    EXPECT_TRUE(approval.message().isEmpty());
    EXPECT_EQ(failure.message(), QStringLiteral("SHA256:abc"));
    EXPECT_TRUE(failure.fingerprint().isEmpty());
    EXPECT_NE(approval, failure); // same text, different case
    EXPECT_NE(approval, ConnectionState::needsHostKeyApproval(QStringLiteral("SHA256:xyz")));
    EXPECT_NE(failure, ConnectionState::failed(QStringLiteral("délai dépassé")));
    EXPECT_EQ(ConnectionState(), ConnectionKind::disconnected);
    EXPECT_EQ(ConnectionState(ConnectionKind::trusted), ConnectionKind::trusted);
}

// Sets the four counters and leaves the rest at its defaults, so progress(0, 0, 0, 0) equals a
// default-constructed value.
TransferProgress progress(int total, int completed, qint64 totalBytes, qint64 transferred) {
    TransferProgress p;
    p.totalFiles = total;
    p.completedFiles = completed;
    p.totalBytes = totalBytes;
    p.transferredBytes = transferred;
    return p;
}

// The rules apply in a fixed order. No files gives 0 and all files finished gives 1, before
// anything else is looked at. Then a row fraction, if present, replaces the byte ratio, and files
// are counted only when no bytes are planned. While a file is unfinished the result is held
// between 0 and 0.99, so 250 of 100 bytes shows 0.99 and not a premature 1.
TEST(TransferProgressTest, FractionReachesOneOnlyWhenEveryFileIsFinished) {
    // Works on a copy of its argument. The row fraction is optional, and most rows of the table
    // leave it unset.
    auto withRow = [](TransferProgress p, double row) {
        p.rowFraction = row;
        return p;
    };
    const struct {
        const char* name;
        TransferProgress progress;
        double fraction;
    } cases[] = {
        {"nothing to do, bytes counted", progress(0, 0, 100, 50), 0},
        {"every file finished", progress(3, 3, 100, 10), 1},
        {"all bytes counted, one file running", progress(3, 2, 100, 100), 0.99},
        {"more bytes than planned", progress(3, 1, 100, 250), 0.99},
        {"by bytes", progress(4, 1, 200, 50), 0.25},
        {"by files when no bytes are planned", progress(4, 1, 0, 0), 0.25},
        {"row fraction replaces bytes", withRow(progress(3, 1, 100, 90), 0.5), 0.5},
        {"row fraction above the cap", withRow(progress(3, 1, 100, 0), 1.5), 0.99},
        {"row fraction below zero", withRow(progress(3, 1, 100, 90), -1), 0},
        {"finished files win over the row fraction", withRow(progress(2, 2, 0, 0), 0.3), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.progress.fraction(), c.fraction) << c.name;
}

// With 400 of 1000 bytes done at 200 per second, 600 / 200 gives 3 seconds. When more was sent
// than planned, the remainder is held at 0 instead of going negative. An empty result means that
// no estimate exists, which is different from 0 seconds.
TEST(TransferProgressTest, RemainingTimeNeedsARateAndUnfinishedWork) {
    // The rate has to be positive to be used. NaN compares false with any number, so a check for
    // "zero or less" would let it through; the "not a rate" row guards against that.
    auto at = [](TransferProgress p, double rate, bool finished = false) {
        p.bytesPerSecond = rate;
        if (finished)
            p.finishedAt = Date{1000};
        return p;
    };
    const struct {
        const char* name;
        TransferProgress progress;
        std::optional<double> remaining;
    } cases[] = {
        {"remaining bytes at the rate", at(progress(3, 1, 1000, 400), 200), 3.0},
        {"more bytes than planned", at(progress(3, 1, 100, 150), 50), 0.0},
        {"no rate", at(progress(3, 1, 1000, 400), 0), std::nullopt},
        {"negative rate", at(progress(3, 1, 1000, 400), -5), std::nullopt},
        {"not a rate", at(progress(3, 1, 1000, 400), std::nan("")), std::nullopt},
        {"every file finished", at(progress(3, 3, 1000, 400), 200), std::nullopt},
        {"nothing to do", at(progress(0, 0, 0, 0), 200), std::nullopt},
        {"transfer ended", at(progress(3, 1, 1000, 400), 200, true), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.progress.estimatedTimeRemaining(), c.remaining) << c.name;
}

// The base has an entry in flight and a start time, so that changing or removing them is a real
// difference from it.
TEST(TransferProgressTest, EqualityComparesEveryField) {
    TransferProgress base = progress(3, 1, 100, 40);
    base.inFlightBytes.insert(QStringLiteral("a.txt"), 40);
    base.startedAt = Date{10};
    EXPECT_EQ(base, base);
    EXPECT_EQ(TransferProgress{}, progress(0, 0, 0, 0));

    // Each function alters a single field. Two cases are easy to lose: an extra path with 0 bytes
    // in flight still counts as a difference, and a row fraction of 0 is not the same as having
    // none.
    const std::vector<std::function<void(TransferProgress&)>> changes = {
        [](TransferProgress& p) { p.successfulFiles = 1; },
        [](TransferProgress& p) { p.failedFiles = 1; },
        [](TransferProgress& p) { p.inFlightBytes[QStringLiteral("a.txt")] = 41; },
        [](TransferProgress& p) { p.inFlightBytes.insert(QStringLiteral("b.txt"), 0); },
        [](TransferProgress& p) { p.currentPath = QStringLiteral("a.txt"); },
        [](TransferProgress& p) { p.bytesPerSecond = 0.5; },
        [](TransferProgress& p) { p.startedAt.reset(); },
        [](TransferProgress& p) { p.finishedAt = Date{20}; },
        [](TransferProgress& p) { p.rowFraction = 0; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy for each change keeps earlier changes from hiding a field that the
        // comparison ignores.
        TransferProgress changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "change " << i;
    }
}

// Asking an event for the payload of another kind gives a null pointer, not an error, so as()
// serves both as a test and as access.
TEST(TransferEventTest, CasesKeepTheirPayloadAndPath) {
    using K = TransferEvent::Kind;
    const auto retry =
        TransferEvent::retrying(QStringLiteral("css/site.css"), 2, QStringLiteral("Délai dépassé"));
    EXPECT_EQ(retry.kind(), K::retrying);
    EXPECT_EQ(retry.path(), QStringLiteral("css/site.css"));
    // Stops the test on a null pointer, because the next line reads through it.
    ASSERT_NE(retry.as<TransferEvent::Retrying>(), nullptr);
    EXPECT_EQ(retry.as<TransferEvent::Retrying>()->nextAttempt, 2);
    EXPECT_EQ(retry.as<TransferEvent::Failed>(), nullptr);

    const auto path = QStringLiteral("index.html");
    EXPECT_EQ(TransferEvent::started(path, 1).kind(), K::started);
    EXPECT_EQ(TransferEvent::transferred(path, 10).as<TransferEvent::Transferred>()->fileBytes, 10);
    EXPECT_EQ(TransferEvent::succeeded(path, 12).kind(), K::succeeded);
    EXPECT_EQ(TransferEvent::failed(path, QStringLiteral("x")).kind(), K::failed);
    EXPECT_EQ(TransferEvent::failed(path, QStringLiteral("x")).path(), path);

    // Transferred and succeeded carry the same kind of number but are different events.
    EXPECT_NE(TransferEvent::transferred(path, 10), TransferEvent::succeeded(path, 10));
    EXPECT_EQ(TransferEvent::started(path, 2), TransferEvent::started(path, 2));
    // The number takes part in equality too: same kind and path, but 2 against 3 makes two
    // different events.
    EXPECT_NE(TransferEvent::started(path, 2), TransferEvent::started(path, 3));
}

} // namespace
} // namespace vistrel
