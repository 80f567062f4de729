// The feedback sheet driven as a person drives it, its report sent to the loopback maker's site:
// the send button's rule, the thank-you with the site's reference, each way a sending fails,
// pictures refused on the way in, the keys, and what markup in a text becomes.
#include "FeedbackSheetFixture.h"
#include "support/WaitFor.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignColor.h"
#include "ui/design/WrappedPlainText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace vistrel {
namespace {

using testing::pngBytes;
using testing::writeFile;

// The CRC of a PNG chunk (ISO 3309, as zlib's crc32).
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type) + data;
    QByteArray out;
    const auto bigEndian = [&out](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char((value >> shift) & 0xFF));
    };
    bigEndian(quint32(data.size()));
    out.append(body);
    bigEndian(crc32(body));
    return out;
}

// A PNG whose header declares `width` × `height` at `bitDepth` with a token of pixel data:
// what the header says is all the preparation may read before it refuses.
QByteArray declaredPng(quint32 width, quint32 height, int bitDepth) {
    QByteArray header;
    for (const quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char((value >> shift) & 0xFF));
    header.append(char(bitDepth));
    header.append(char(6)); // RGBA
    header.append(3, '\0');
    const QByteArray pixels = QByteArray::fromHex("789c63000100000500010d0a2db4"); // zlib stream
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", pixels) +
           chunk("IEND", {});
}

class FeedbackSheetTest : public testing::FeedbackSheetFixture {
protected:
    // Types into the address field over what it held.
    void typeEmail(const QString& text) {
        QLineEdit* email = sheet->emailField();
        email->setFocus();
        email->selectAll();
        QTest::keyClick(email, Qt::Key_Delete);
        QTest::keyClicks(email, text);
        settle();
    }

    QString resultText() const {
        return sheet->resultMessage()->isVisible() ? sheet->resultMessage()->text() : QString();
    }

    // Sends what the form holds and waits for the outcome.
    void sendAndWait() {
        ASSERT_TRUE(sheet->sendButton()->isEnabled());
        sheet->sendButton()->click();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return model->feedback().isSendingFeedback(); }, 5000) ||
            model->feedback().feedbackResult());
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !model->feedback().isSendingFeedback(); }, 20000));
        settle();
    }
};

TEST(FeedbackSheetLayoutTest, TheFormGrowsUpToALimitSetByTheScreen) {
    const std::pair<std::optional<int>, int> cases[] = {
        {800, 570}, {500, 310}, {std::nullopt, 670}, {540, 310}, {1200, 970}, {300, 310}};
    for (const auto& [screen, limit] : cases)
        EXPECT_EQ(FeedbackSheet::scrollHeightLimit(screen), limit) << screen.value_or(-1);
}

TEST_F(FeedbackSheetTest, TheSendButtonNeedsAValidDraftAndNothingUnderWay) {
    open();
    FeedbackMessageEdit* editor = sheet->messageEditor();
    EXPECT_FALSE(sheet->sendButton()->isEnabled()) << "an empty message";
    EXPECT_EQ(sheet->counter()->text(),
              QStringLiteral("0 / ") + localeFor(AppLanguage::french).toString(qint64(4000)));
    EXPECT_NE(sheet->counter()->text(), QStringLiteral("0 / 4000")) << "grouped as French groups";
    const QColor secondary = designColor(DesignColor::secondaryLabel, sheet->palette());
    const QColor red = designColor(DesignColor::failureText, sheet->palette());
    struct Case {
        const char* name;
        QString message;
        QString email;
        bool enabled;
        QColor counter;
    };
    const Case cases[] = {
        {"blanks", QStringLiteral(" \n  "), QString(), false, secondary},
        {"a message", QStringLiteral("Le transfert échoue."), QString(), true, secondary},
        {"4,000 characters", QString(4000, u'a'), QString(), true, secondary},
        {"4,001 characters", QString(4001, u'a'), QString(), false, red},
        {"an address of blanks", QStringLiteral("x"), QStringLiteral("   "), true, secondary},
        {"an invalid address", QStringLiteral("x"), QStringLiteral("ada@example"), false,
         secondary},
        {"a valid address", QStringLiteral("x"), QStringLiteral(" ada@example.org "), true,
         secondary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paste(c.message);
        typeEmail(c.email);
        EXPECT_EQ(sheet->sendButton()->isEnabled(), c.enabled);
        EXPECT_EQ(sheet->counter()->palette().color(QPalette::WindowText), c.counter);
        EXPECT_EQ(sheet->emailWarning()->isVisible(), c.name == std::string("an invalid address"));
    }
    // Typed, not pasted: the binding never sets the editor back under the cursor.
    editor->clear();
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Bonjour"));
    settle();
    EXPECT_EQ(model->feedback().feedbackDraft().message, QStringLiteral("Bonjour"));
    EXPECT_EQ(editor->textCursor().position(), 7);
    // Return is a new line, not a sending; Tab leaves the message.
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(model->feedback().feedbackDraft().message, QStringLiteral("Bonjour\n"));
    EXPECT_FALSE(model->feedback().isSendingFeedback());
    EXPECT_EQ(site.connectionCount(), 0);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_FALSE(model->feedback().feedbackDraft().message.contains(u'\t'));

    AppModelTestAccess(*model).setFeedbackImagesInPreparation(1);
    settle();
    EXPECT_FALSE(sheet->sendButton()->isEnabled()) << "while a capture is prepared";
    AppModelTestAccess(*model).setFeedbackImagesInPreparation(0);
    settle();
    EXPECT_TRUE(sheet->sendButton()->isEnabled());
}

TEST_F(FeedbackSheetTest, AnAcceptedReportEndsInTheThankYouWithItsReference) {
    site.answer({{QStringLiteral("status"), 201},
                 {QStringLiteral("body"), QStringLiteral(R"({"reference":"VST-<b>42</b>"})")}});
    open();
    paste(QStringLiteral("Un avis."));
    sendAndWait();
    ASSERT_TRUE(sheet->showsThankYou());
    EXPECT_EQ(sheet->reference()->text(), QStringLiteral("Référence : VST-<b>42</b>"));
    EXPECT_EQ(sheet->reference()->textFormat(), Qt::PlainText) << "markup shows as it is";
    EXPECT_TRUE(sheet->reference()->textInteractionFlags() & Qt::TextSelectableByMouse);
    const auto requests = site.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body)
                  .object()
                  .value(QStringLiteral("message"))
                  .toString(),
              QStringLiteral("Un avis."));
    // Return is the thank-you's "Fermer".
    QTest::keyClick(sheet, Qt::Key_Return);
    settle();
    EXPECT_FALSE(model->feedback().showsFeedback());
    EXPECT_EQ(model->feedback().feedbackDraft().message, QString()) << "a new draft";
}

TEST_F(FeedbackSheetTest, WhileTheSiteHoldsItsAnswerTheSheetCannotBeClosed) {
    // The headers of an acceptance, then nothing until the sending gives up on the rest.
    site.answer({{QStringLiteral("status"), 201},
                 {QStringLiteral("body"), QStringLiteral(R"({"reference":"VST-9"})")},
                 {QStringLiteral("stall"), true}});
    open();
    paste(QStringLiteral("Un avis."));
    sheet->sendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return viewModel->state().isSending; }, 5000));
    settle();
    EXPECT_TRUE(sheet->busyIndicator()->isVisible());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    EXPECT_FALSE(sheet->sendButton()->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Escape);
    sheet->reject();
    sheet->close();
    settle();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(model->feedback().showsFeedback());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !model->feedback().isSendingFeedback(); }, 20000));
    settle();
    // The site holds the report once it said so: an acceptance without its reference.
    EXPECT_EQ(site.faults(), QStringList{QStringLiteral("stalled")});
    ASSERT_TRUE(sheet->showsThankYou());
    EXPECT_FALSE(sheet->reference()->isVisible());
}

TEST_F(FeedbackSheetTest, EachFailureSaysSoAndKeepsTheDraftForAnotherTry) {
    open();
    // A capture in the draft, so the site's refusal of captures can be shown and mended.
    testing::waitFor(
        model->feedback().addFeedbackImages({FeedbackImageDataSource{pngBytes(Qt::darkCyan)}}));
    ASSERT_TRUE(prepared());
    ASSERT_EQ(model->feedback().feedbackDraft().images.size(), 1u);
    const QString unavailable = QStringLiteral(
        "L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou "
        "réessayez plus tard.");
    struct Case {
        const char* name;
        QJsonObject answer;
        QString message;
        // The misbehaviour the site begins, if any.
        QStringList faults;
    };
    const Case cases[] = {
        {"a server error", {{QStringLiteral("status"), 500}}, unavailable},
        {"silence", {{QStringLiteral("silence"), true}}, unavailable, {QStringLiteral("silent")}},
        {"a redirection",
         {{QStringLiteral("status"), 307},
          {QStringLiteral("redirect"),
           QJsonValue(site.site().origin().toString() + QStringLiteral("/x"))}},
         unavailable,
         {QStringLiteral("redirected")}},
        {"too many",
         {{QStringLiteral("status"), 429}},
         QStringLiteral("Trop d’avis envoyés récemment. Réessayez plus tard.")},
        {"captures refused",
         {{QStringLiteral("status"), 422}},
         QStringLiteral("Les captures ne sont pas acceptées pour le moment. Retirez-les pour "
                        "envoyer l’avis.")},
    };
    paste(QStringLiteral("Le transfert échoue."));
    typeEmail(QStringLiteral("ada@example.org"));
    // An answer cut off in its status line: the report reaches the site once, never again on
    // the network's own retry (Qt's HTTP/1.1 channel tries a request twice more after such a
    // cut). Answers queued for a second and third try would be taken by them.
    for (int answers = 0; answers < 3; ++answers)
        site.answer({{QStringLiteral("cut_headers"), true}});
    sendAndWait();
    EXPECT_EQ(resultText(), unavailable);
    EXPECT_EQ(site.faults(), QStringList{QStringLiteral("cut-headers")});
    EXPECT_EQ(sheet->messageEditor()->toPlainText(), QStringLiteral("Le transfert échoue."));
    EXPECT_TRUE(sheet->sendButton()->isEnabled());
    ASSERT_EQ(site.requests().size(), 1u) << "the report posted once";
    // The two answers left over go to sendings of their own.
    for (int left = 0; left < 2; ++left) {
        sendAndWait();
        EXPECT_EQ(resultText(), unavailable);
    }
    ASSERT_EQ(site.requests().size(), 3u);

    std::size_t requests = site.requests().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype faultsBefore = site.faults().size();
        site.answer(c.answer);
        sendAndWait();
        EXPECT_EQ(resultText(), c.message);
        EXPECT_EQ(site.faults().mid(faultsBefore), c.faults);
        EXPECT_FALSE(sheet->showsThankYou());
        EXPECT_EQ(sheet->messageEditor()->toPlainText(), QStringLiteral("Le transfert échoue."));
        EXPECT_EQ(sheet->emailField()->text(), QStringLiteral("ada@example.org"));
        EXPECT_EQ(sheet->captures()->thumbnails().size(), 1);
        EXPECT_TRUE(sheet->sendButton()->isEnabled()) << "another try is one press away";
        // Each sending is one request: a redirection is not followed.
        EXPECT_EQ(site.requests().size(), ++requests);
    }
    // Removing the last capture clears the refusal of captures.
    auto* remove = sheet->captures()->thumbnails().front()->findChild<QAbstractButton*>(
        QStringLiteral("remove"));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Retirer la capture 1"));
    remove->click();
    settle();
    EXPECT_EQ(resultText(), QString());
    EXPECT_TRUE(sheet->captures()->thumbnails().isEmpty());
}

TEST_F(FeedbackSheetTest, ATextTooLargeToSendIsRefusedWithoutAConnection) {
    open();
    // 4,000 characters, each an emoji of eight bytes: past what a report may hold.
    paste(QString::fromUcs4(U"\U0001F44D\U0001F3FD").repeated(4000));
    EXPECT_TRUE(sheet->sendButton()->isEnabled());
    sheet->sendButton()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return model->feedback().feedbackResult().has_value(); }, 20000));
    settle();
    EXPECT_EQ(resultText(), QStringLiteral("Le message est trop long."));
    EXPECT_EQ(site.connectionCount(), 0);
    EXPECT_TRUE(sheet->sendButton()->isEnabled());

    // Five megabytes pasted: counted, red, refused, and still all there.
    const QString pasted = QStringLiteral("0123456789\n").repeated(5 * 1024 * 1024 / 11);
    paste(pasted);
    EXPECT_EQ(sheet->counter()->palette().color(QPalette::WindowText),
              designColor(DesignColor::failureText, sheet->palette()));
    EXPECT_FALSE(sheet->sendButton()->isEnabled());
    EXPECT_EQ(model->feedback().feedbackDraft().message.size(), pasted.size());
    EXPECT_EQ(sheet->messageEditor()->toPlainText(), pasted);
}

TEST_F(FeedbackSheetTest, ALongPasteGoesInPiecesAndEndsAsOnePasteWouldEnd) {
    open();
    FeedbackMessageEdit* editor = sheet->messageEditor();
    const QString before = QStringLiteral("Avant : ");
    QString pasted;
    for (int line = 0; line < 3 * int(FeedbackMessageEdit::linesAPiece) + 17; ++line)
        pasted += QStringLiteral("ligne %1 · déploiement 👩‍💻\n").arg(line);
    pasted += QStringLiteral("fin");
    const QColor red = designColor(DesignColor::failureText, sheet->palette());
    struct Case {
        const char* name;
        // A key pressed while the paste goes in, or none.
        std::optional<QChar> typed;
    };
    for (const Case c : {Case{"left to go in", std::nullopt}, Case{"typed over", u'X'}}) {
        SCOPED_TRACE(c.name);
        editor->clear();
        editor->setFocus();
        QTest::keyClicks(editor, before);
        settle();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(editor->isPasting()) << "the first piece only, in the turn of the keys";
        EXPECT_EQ(model->feedback().feedbackDraft().message, before) << "counted once whole";
        QString expected = before + pasted;
        if (c.typed) {
            // The rest goes in first, then the key, where it would have landed.
            QTest::keyClick(editor, c.typed->toLatin1());
            EXPECT_FALSE(editor->isPasting());
            expected += *c.typed;
        }
        int turns = 0;
        for (; editor->isPasting(); ++turns)
            QCoreApplication::processEvents();
        settle();
        if (!c.typed) {
            EXPECT_GE(turns, 3) << "a piece a turn";
        }
        EXPECT_EQ(editor->toPlainText(), expected);
        EXPECT_EQ(editor->textCursor().position(), expected.size());
        EXPECT_FALSE(editor->textCursor().hasSelection());
        EXPECT_EQ(model->feedback().feedbackDraft().message, expected);
        EXPECT_EQ(sheet->counter()->palette().color(QPalette::WindowText), red);
        EXPECT_FALSE(sheet->sendButton()->isEnabled());
        // The paste is one step of undo.
        if (c.typed)
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_EQ(editor->toPlainText(), before);
        EXPECT_EQ(model->feedback().feedbackDraft().message, before);
    }

    // A paste of one piece goes in at once, over the selection.
    editor->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Court.\nDeux lignes."));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(editor->isPasting());
    settle();
    EXPECT_EQ(model->feedback().feedbackDraft().message, QStringLiteral("Court.\nDeux lignes."));
}

TEST_F(FeedbackSheetTest, PicturesThatCannotBeTakenAreRefusedWithTheirReason) {
    open();
    paste(QStringLiteral("Le transfert échoue."));
    QTemporaryDir folder;
    const auto path = [&folder](const char* name) {
        return folder.filePath(QString::fromLatin1(name));
    };
    {
        // Sixty megabytes, all of them holes: nothing of the sort is held in memory to make it.
        QFile large(path("large.png"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(60 * 1024 * 1024));
    }
    writeFile(path("declares-30000.png"), declaredPng(30000, 30000, 8));
    EXPECT_LE(QFileInfo(path("declares-30000.png")).size(), 200);
    writeFile(path("deep-9000.png"), declaredPng(9000, 9000, 16));
    writeFile(path("text.png"), "Bonjour, ceci n’est pas une image.\n");
    writeFile(path("animation.gif"), QByteArray::fromHex("474946383961010001000000002c00000000"
                                                         "010001000002024401003b"));
    ASSERT_EQ(::mkfifo(path("pipe.png").toLocal8Bit().constData(), 0600), 0);
    const QString tooLarge = QStringLiteral("Cette image est trop grande.");
    const QString notAnImage = QStringLiteral("Ce fichier n’est pas une image PNG, JPEG ou HEIC.");
    const std::pair<const char*, QString> cases[] = {
        {"large.png", tooLarge},  {"declares-30000.png", tooLarge}, {"deep-9000.png", tooLarge},
        {"text.png", notAnImage}, {"animation.gif", notAnImage},    {"pipe.png", notAnImage},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(path(name))});
        drop(dropped);
        ASSERT_TRUE(prepared());
        settle();
        EXPECT_EQ(sheet->captures()->message()->text(), expected);
        EXPECT_TRUE(sheet->captures()->message()->isVisible());
        EXPECT_TRUE(sheet->captures()->thumbnails().isEmpty());
        EXPECT_EQ(sheet->messageEditor()->toPlainText(), QStringLiteral("Le transfert échoue."));
        EXPECT_TRUE(sheet->sendButton()->isEnabled());
    }

    // Six dropped: four read, three taken, the limit said; the add buttons go with the third.
    QList<QUrl> six;
    for (int i = 0; i < 6; ++i) {
        const QString file = folder.filePath(QStringLiteral("shot-%1.png").arg(i));
        writeFile(file, pngBytes(QColor::fromHsv(i * 60, 180, 220)));
        six.append(QUrl::fromLocalFile(file));
    }
    QMimeData dropped;
    dropped.setUrls(six);
    drop(dropped);
    ASSERT_TRUE(prepared());
    settle();
    EXPECT_EQ(sheet->captures()->thumbnails().size(), 3);
    EXPECT_EQ(sheet->captures()->message()->text(), QStringLiteral("3 captures au plus."));
    EXPECT_FALSE(sheet->captures()->addButton()->isVisible());
    EXPECT_FALSE(sheet->captures()->pasteButton()->isVisible());
    EXPECT_EQ(sheet->captures()->thumbnails()[1]->accessibleName(),
              QStringLiteral("Capture 2 sur 3"));
}

TEST_F(FeedbackSheetTest, TheLastErrorIsOfferedAndShownAsItIsSent) {
    open();
    EXPECT_FALSE(sheet->attachLastError()->isVisible()) << "no error shown yet";
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("<b>Échec</b> & <i>refus</i>"));
    settle();
    ASSERT_TRUE(sheet->attachLastError()->isVisible());
    sheet->preview()->setExpanded(true);
    sheet->attachLastError()->click();
    settle();
    EXPECT_TRUE(model->feedback().feedbackDraft().includesLastError);
    bool found = false;
    for (const auto& [label, value] : sheet->preview()->rows())
        if (label == QStringLiteral("Dernier message d’erreur")) {
            found = true;
            EXPECT_EQ(value, QStringLiteral("<b>Échec</b> & <i>refus</i>")) << "shown literally";
        }
    EXPECT_TRUE(found);

    // The date is the model's present, in the locale and with the zone's offset.
    sheet->preview()->setTimeZone(QTimeZone("Asia/Kolkata"));
    const auto rows = sheet->preview()->rows();
    EXPECT_TRUE(rows[4].second.endsWith(QStringLiteral(" (UTC+5:30)")))
        << rows[4].second.toStdString();
    sheet->preview()->setTimeZone(QTimeZone("America/St_Johns"));
    EXPECT_TRUE(sheet->preview()->rows()[4].second.endsWith(QStringLiteral(" (UTC-3:30)")));
    EXPECT_EQ(sheet->preview()->rows()[5].second, QStringLiteral("Aucun : avis anonyme"));
}

} // namespace
} // namespace vistrel
