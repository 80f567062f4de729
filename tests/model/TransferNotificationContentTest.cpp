/*
 * Checks the exact notification texts shown after a transfer, an analysis or a failed operation.
 * Each table row pairs a language with the literal title and body; a test passes the row's inputs
 * to one factory of TransferNotificationContent and hands the result to expectTexts. The sentences
 * are written out here rather than looked up, so a change of wording has to be made in both
 * places. transferFinished may return nothing, so its result is checked before it is read, while
 * analysisFinished and failure give a content directly. The last test covers equality and the
 * parsing of a destination's raw value.
 */
#include "model/TransferNotificationContent.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Failed = TransferNotificationContent::FailedOperation;

// One row of a table: the language passed to the factory and the two texts it must give. The texts
// are UTF-8 literals, since they hold accents and typographic apostrophes.
struct Expected {
    AppLanguage language;
    const char* title;
    const char* body;
};

// Compares the title and the body only; the destination is left to the caller. EXPECT rather than
// ASSERT lets one call report both texts when both differ. expected.language is not read here.
void expectTexts(const TransferNotificationContent& content, const Expected& expected) {
    EXPECT_EQ(content.title, QString::fromUtf8(expected.title));
    EXPECT_EQ(content.body, QString::fromUtf8(expected.body));
}

// The success text needs every file transferred, no failure and no stop. 5 of 5 meets that; 4 of 5
// gives the error text, although the failed count is 0 in both calls.
TEST(TransferNotificationContentTest, AFinishedTransferInEachLanguage) {
    const Expected succeeded[] = {
        {AppLanguage::french, "Transfert réussi",
         "5/5 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel."},
        {AppLanguage::english, "Transfer succeeded",
         "5/5 files transferred. View the history in Vistrel."},
        {AppLanguage::portuguese, "Transferência concluída",
         "5/5 ficheiros transferidos. Consulte o histórico no Vistrel."},
        {AppLanguage::spanish, "Transferencia completada",
         "5/5 archivos transferidos. Consulte el historial en Vistrel."},
        {AppLanguage::italian, "Trasferimento completato",
         "5/5 file trasferiti. Consulta la cronologia in Vistrel."},
        {AppLanguage::dutch, "Overdracht geslaagd",
         "5/5 bestanden overgedragen. Bekijk de geschiedenis in Vistrel."},
    };
    for (const auto& expected : succeeded) {
        // expectTexts is shared, so a mismatch is reported at its lines; the trace adds which
        // language's row was being checked.
        SCOPED_TRACE(rawValue(expected.language).toStdString());
        const auto content =
            TransferNotificationContent::transferFinished(expected.language, 5, 0, 5, false);
        // Reading an empty optional is undefined, so the test has to end here if no notification
        // came back. The languages after this one are then not checked.
        ASSERT_TRUE(content);
        expectTexts(*content, expected);
        // A successful transfer leads to the history, which is also where its body sends the
        // reader; analyses and failures lead to the deployment instead.
        EXPECT_EQ(content->destination, OperationNotificationDestination::history);
    }
    // One file neither succeeded nor failed: not a success.
    const Expected unfinished[] = {
        {AppLanguage::french, "Transfert avec erreur",
         "4/5 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."},
        {AppLanguage::english, "Transfer with errors",
         "4/5 files transferred. Open Vistrel to review the errors."},
        {AppLanguage::portuguese, "Transferência com erros",
         "4/5 ficheiros transferidos. Abra o Vistrel para consultar os erros."},
        {AppLanguage::spanish, "Transferencia con errores",
         "4/5 archivos transferidos. Abra Vistrel para consultar los errores."},
        {AppLanguage::italian, "Trasferimento con errori",
         "4/5 file trasferiti. Apri Vistrel per consultare gli errori."},
        {AppLanguage::dutch, "Overdracht met fouten",
         "4/5 bestanden overgedragen. Open Vistrel om de fouten te bekijken."},
    };
    for (const auto& expected : unfinished) {
        SCOPED_TRACE(rawValue(expected.language).toStdString());
        // 4 successful and 0 failed out of 5 leaves one file unaccounted for. The text must
        // therefore come from comparing successes with the total, not from the failed count alone.
        const auto content =
            TransferNotificationContent::transferFinished(expected.language, 4, 0, 5, false);
        ASSERT_TRUE(content);
        expectTexts(*content, expected);
    }
}

// Covers the choice of text and the clamping of counts, in French alone because the wording of
// each language is checked above.
TEST(TransferNotificationContentTest, AFinishedTransferCountsAsTheRunSays) {
    // The first four fields follow the parameter order of transferFinished. In the rows, one
    // failure forces the error title even at 5/5, -2 successes are shown as 0, 12345 is written
    // without a thousands separator, and an empty or stopped run gives no notification, even with
    // 3 of 3 done.
    const struct {
        int successful, failed, total;
        bool stopped;
        const char* title; // none: no notification
        const char* body;
    } cases[] = {
        {5, 1, 5, false, "Transfert avec erreur",
         "5/5 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."},
        {-2, 3, 3, false, "Transfert avec erreur",
         "0/3 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."},
        {12345, 0, 12345, false, "Transfert réussi",
         "12345/12345 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel."},
        {0, 0, 0, false, nullptr, nullptr},
        {3, 0, 3, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.successful << "/" << c.total);
        const auto content = TransferNotificationContent::transferFinished(
            AppLanguage::french, c.successful, c.failed, c.total, c.stopped);
        // A null title marks a row that expects an empty result. The loop must go on to the next
        // row here, because neither the content nor the null texts may be read.
        if (!c.title) {
            EXPECT_FALSE(content);
            continue;
        }
        ASSERT_TRUE(content);
        // The language only fills the first field of Expected; the comparison uses the two texts.
        expectTexts(*content, {AppLanguage::french, c.title, c.body});
    }
}

// The three counts are files analyzed, changes and conflicts. A conflict count of 0 selects the
// completed text with its changes; 2 selects the text that asks for a choice.
TEST(TransferNotificationContentTest, AFinishedAnalysisInEachLanguage) {
    const Expected withoutConflicts[] = {
        {AppLanguage::french, "Analyse terminée",
         "120 fichiers analysés, 3 changements à transférer."},
        {AppLanguage::english, "Analysis completed", "120 files analyzed, 3 changes to transfer."},
        {AppLanguage::portuguese, "Análise concluída",
         "120 ficheiros analisados, 3 alterações a transferir."},
        {AppLanguage::spanish, "Análisis completado",
         "120 archivos analizados, 3 cambios que transferir."},
        {AppLanguage::italian, "Analisi completata",
         "120 file analizzati, 3 modifiche da trasferire."},
        {AppLanguage::dutch, "Analyse voltooid",
         "120 bestanden geanalyseerd, 3 wijzigingen om over te dragen."},
    };
    for (const auto& expected : withoutConflicts) {
        SCOPED_TRACE(rawValue(expected.language).toStdString());
        // The result is not optional, unlike that of transferFinished, so it is compared without a
        // check first.
        const auto content =
            TransferNotificationContent::analysisFinished(expected.language, 120, 3, 0);
        expectTexts(content, expected);
        EXPECT_EQ(content.destination, OperationNotificationDestination::deployment);
    }
    // With conflicts the changes count does not appear; the French colon has its space.
    const Expected withConflicts[] = {
        {AppLanguage::french, "Analyse : choix nécessaire",
         "7 fichiers analysés, 2 conflits à examiner dans Vistrel."},
        {AppLanguage::english, "Analysis needs a choice",
         "7 files analyzed, 2 conflicts to review in Vistrel."},
        {AppLanguage::portuguese, "Análise: escolha necessária",
         "7 ficheiros analisados, 2 conflitos a rever no Vistrel."},
        {AppLanguage::spanish, "Análisis: se requiere una decisión",
         "7 archivos analizados, 2 conflictos que revisar en Vistrel."},
        {AppLanguage::italian, "Analisi: scelta necessaria",
         "7 file analizzati, 2 conflitti da esaminare in Vistrel."},
        {AppLanguage::dutch, "Analyse: keuze nodig",
         "7 bestanden geanalyseerd, 2 conflicten om na te kijken in Vistrel."},
    };
    for (const auto& expected : withConflicts) {
        SCOPED_TRACE(rawValue(expected.language).toStdString());
        // 99 changes are passed on purpose: the number is found in none of the expected texts, so
        // a body that used the changes instead of the conflicts would fail.
        expectTexts(TransferNotificationContent::analysisFinished(expected.language, 7, 99, 2),
                    expected);
    }
    // Negative counts are shown as 0: -4 files and -1 changes both read 0, and 0 conflicts keeps
    // the completed title.
    expectTexts(TransferNotificationContent::analysisFinished(AppLanguage::french, -4, -1, 0),
                {AppLanguage::french, "Analyse terminée",
                 "0 fichiers analysés, 0 changements à transférer."});
}

// The failed operation decides the title, the language decides the body: the three titles of a row
// share one sentence.
TEST(TransferNotificationContentTest, AFailureInEachLanguage) {
    const struct {
        AppLanguage language;
        const char* server;
        const char* localCheck;
        const char* analysis;
        const char* body;
    } cases[] = {
        {AppLanguage::french, "Échec de la connexion",
         "Échec de la vérification du dossier local cible", "Échec de l’analyse",
         "Ouvrez Vistrel pour consulter le problème et réessayer."},
        {AppLanguage::english, "Connection failed", "Local target folder check failed",
         "Analysis failed", "Open Vistrel to review the problem and try again."},
        {AppLanguage::portuguese, "Falha na ligação",
         "Falha na verificação da pasta local de destino", "Falha na análise",
         "Abra o Vistrel para consultar o problema e tentar novamente."},
        {AppLanguage::spanish, "Error de conexión",
         "Error en la verificación de la carpeta local de destino", "Error en el análisis",
         "Abra Vistrel para consultar el problema y volver a intentarlo."},
        {AppLanguage::italian, "Connessione non riuscita",
         "Verifica della cartella locale di destinazione non riuscita", "Analisi non riuscita",
         "Apri Vistrel per esaminare il problema e riprovare."},
        {AppLanguage::dutch, "Verbinding mislukt", "Controle van de lokale doelmap mislukt",
         "Analyse mislukt", "Open Vistrel om het probleem te bekijken en het opnieuw te proberen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString());
        // Built anew for each language, since the titles come from the current row. A new
        // FailedOperation needs a field in the struct above and a pair here.
        const std::pair<Failed, const char*> operations[] = {
            {Failed::serverConnectionTest, c.server},
            {Failed::localTargetCheck, c.localCheck},
            {Failed::analysis, c.analysis},
        };
        for (const auto& [operation, title] : operations) {
            const auto content = TransferNotificationContent::failure(c.language, operation);
            expectTexts(content, {c.language, title, c.body});
            // Whichever of the three operations failed, the notification leads to the deployment.
            EXPECT_EQ(content.destination, OperationNotificationDestination::deployment);
        }
    }
}

TEST(TransferNotificationContentTest, ContentsDifferByTheirDestinationAlone) {
    // Both contents share this title and body, so the inequality below can come only from the
    // destination. An equality that left the destination out would fail.
    const TransferNotificationContent deployment{QStringLiteral("t"), QStringLiteral("b"),
                                                 OperationNotificationDestination::deployment};
    TransferNotificationContent history = deployment;
    history.destination = OperationNotificationDestination::history;
    EXPECT_NE(deployment, history);
    // Raw values are matched with their exact case: "history" gives the destination, "History"
    // gives an empty result rather than a default.
    EXPECT_EQ(operationNotificationDestinationFromRawValue(QStringLiteral("history")),
              OperationNotificationDestination::history);
    EXPECT_FALSE(operationNotificationDestinationFromRawValue(QStringLiteral("History")));
}

} // namespace
} // namespace vistrel
