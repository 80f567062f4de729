/*
 * Opens sheets and alerts over a shown parent window, drives them with key and mouse events, and
 * checks which button answers, what counts as a cancellation and how the sheet is laid out. A
 * probe sheet writes its presses and cancellations into a record held by the fixture, so they can
 * be read after the sheet is gone. Tests hold the sheet through a guarded pointer that turns null
 * on deletion, and the loops that read the record clear it before opening the next sheet. The
 * alert cases keep their alert on the stack and read its answer once it has finished.
 */
#include "ui/design/CautionAlert.h"
#include "ui/design/Sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace vistrel {
namespace {

// The order matters: it is the order of the buttons in the row and the index of each in
// ProbeSheet::buttons, so cancel is 1 and confirm is 2.
constexpr std::array<SheetButton, 5> allSheetButtons{SheetButton::plain, SheetButton::cancel,
                                                     SheetButton::confirm, SheetButton::prominent,
                                                     SheetButton::destructive};
constexpr int probeMargin = 20;
constexpr int probeWidth = 640;

// What the probe heard; it outlives the sheet, which deletes itself on closing.
struct Heard {
    int cancellations = 0;
    std::vector<SheetButton> pressed;
};

// A sheet with one button of every kind in its row (but the confirmation where Return presses
// nothing) and a note that may be shown later.
class ProbeSheet final : public Sheet {
public:
    ProbeSheet(Heard& heard, SheetButtonsAlignment alignment, bool returnPressesNothing,
               QWidget* parent)
        : Sheet(QStringLiteral("probe"), probeWidth, parent)
        , m_heard(heard) {
        QVBoxLayout* column = makeColumn(probeMargin, 10);
        auto* title = new QLabel(QStringLiteral("Titre"));
        column->addWidget(title);
        // Two lines make the change of height plain, and hiding the note before the sheet opens
        // keeps it out of the first height.
        note = new QLabel(QStringLiteral("Une note\nsur deux lignes"));
        note->hide();
        column->addWidget(note);
        // Where Return presses nothing, slot 2 is built as a second prominent button, so the sheet
        // has no confirmation while the row keeps five buttons.
        for (std::size_t kind = 0; kind < allSheetButtons.size(); ++kind) {
            const SheetButton made =
                returnPressesNothing && allSheetButtons[kind] == SheetButton::confirm
                    ? SheetButton::prominent
                    : allSheetButtons[kind];
            buttons[kind] = makeButton(QStringLiteral("button%1").arg(kind), made);
            buttons[kind]->setText(QStringLiteral("Bouton %1").arg(kind));
            // Records the kind the button was made as, not the one listed for its slot: slot 2
            // reports prominent when it replaced the confirmation.
            connect(buttons[kind], &QPushButton::clicked, this,
                    [this, made] { m_heard.pressed.push_back(made); });
        }
        column->addLayout(
            makeButtonRow({buttons[0], buttons[1], buttons[2], buttons[3], buttons[4]}, alignment));
        setReturnPressesNothing(returnPressesNothing);
    }

    // Looks the slot up by its listed kind, so confirm gives slot 2 even when that button was made
    // prominent. The kind must be in the list, since a missing one would give index 5, past the
    // end.
    QPushButton* button(SheetButton kind) const {
        return buttons[std::size_t(std::find(allSheetButtons.begin(), allSheetButtons.end(), kind) -
                                   allSheetButtons.begin())];
    }

    QLabel* note;
    std::array<QPushButton*, 5> buttons{};

protected:
    void cancelled() override { ++m_heard.cancellations; }

private:
    Heard& m_heard;
};

class SheetScaffoldTest : public ::testing::Test {
protected:
    SheetScaffoldTest() {
        window.resize(900, 700);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QPointer<ProbeSheet> open(SheetButtonsAlignment alignment = SheetButtonsAlignment::trailing,
                              bool returnPressesNothing = false) {
        QPointer<ProbeSheet> sheet(new ProbeSheet(heard, alignment, returnPressesNothing, &window));
        sheet->open();
        // EXPECT and not ASSERT, since a fatal assertion can stand only in a function that returns
        // void. The wait lets the tests below work on a sheet that is on screen, with its focus
        // and geometry in place.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        return sheet;
    }

    QWidget window;
    Heard heard;
};

// Return presses the confirmation whichever button has the focus, and nothing where the sheet
// says so: a focused button, a deletion's too, never becomes the default on its own.
TEST_F(SheetScaffoldTest, ReturnPressesOnlyTheConfirmationWhereverTheFocusIs) {
    for (const bool nothing : {false, true}) {
        for (const SheetButton focused : allSheetButtons) {
            SCOPED_TRACE(::testing::Message() << "return presses nothing " << nothing
                                              << ", focus on button " << int(focused));
            // Clears both the count and the presses, so one case cannot satisfy or spoil the next.
            heard = {};
            QPointer<ProbeSheet> sheet = open(SheetButtonsAlignment::trailing, nothing);
            sheet->button(focused)->setFocus();
            // Sent to the focused button, as a real key would be. In a QDialog a push button is
            // auto-default unless told otherwise, and would then take Return for itself when
            // focused.
            QTest::keyClick(sheet->button(focused), Qt::Key_Return);
            if (nothing)
                EXPECT_TRUE(heard.pressed.empty());
            else
                EXPECT_EQ(heard.pressed, std::vector<SheetButton>{SheetButton::confirm});
            // Checked before the close below, because closing is itself a cancellation and would
            // make the count 1.
            EXPECT_EQ(heard.cancellations, 0);
            // The press may already have closed and deleted the sheet, in which case the guarded
            // pointer is null.
            if (sheet)
                sheet->close();
        }
    }
}

// Escape, "Annuler" and the close button each close the sheet and tell it once.
TEST_F(SheetScaffoldTest, EveryWayOutClosesTheSheetAndCancelsOnce) {
    const std::vector<std::pair<const char*, std::function<void(ProbeSheet&)>>> ways{
        {"escape", [](ProbeSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"cancel button",
         [](ProbeSheet& sheet) {
             QTest::mouseClick(sheet.button(SheetButton::cancel), Qt::LeftButton);
         }},
        {"close", [](ProbeSheet& sheet) { sheet.close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        heard = {};
        QPointer<ProbeSheet> sheet = open();
        way(*sheet);
        // Read straight after the action: the sheet must have told of its cancellation by then.
        // Exactly 1 also catches a cancel button that counts once for the click and again for the
        // close it causes.
        EXPECT_EQ(heard.cancellations, 1);
        // Deletion may wait for the event loop, so the guarded pointer is polled, for 5 seconds at
        // most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }, 5000))
            << "the sheet deletes itself once closed";
    }
}

// The row puts every button at the trailing end, or the first apart at the leading end.
TEST_F(SheetScaffoldTest, TheButtonsRowKeepsItsOrderAtItsEnds) {
    for (const auto alignment : {SheetButtonsAlignment::trailing, SheetButtonsAlignment::apart}) {
        SCOPED_TRACE(int(alignment));
        QPointer<ProbeSheet> sheet = open(alignment);
        const std::array<QPushButton*, 5>& buttons = sheet->buttons;
        for (std::size_t index = 1; index < buttons.size(); ++index)
            EXPECT_LT(buttons[index - 1]->geometry().right(), buttons[index]->geometry().left());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: 640 - 20 - 1 =
        // 619.
        EXPECT_EQ(buttons.back()->geometry().right(), probeWidth - probeMargin - 1);
        if (alignment == SheetButtonsAlignment::apart) {
            EXPECT_EQ(buttons.front()->geometry().left(), probeMargin);
            // The spare width lies between the first button and the second, so that gap must be
            // larger than the ordinary one between the second and the third.
            EXPECT_GT(buttons[1]->geometry().left() - buttons[0]->geometry().right(),
                      buttons[2]->geometry().left() - buttons[1]->geometry().right());
        } else {
            EXPECT_GT(buttons.front()->geometry().left(), probeMargin);
        }
        sheet->close();
    }
}

// The sheet keeps its width and grows or shrinks to its column as a part shows or hides.
TEST_F(SheetScaffoldTest, TheSheetIsAsTallAsItsColumn) {
    QPointer<ProbeSheet> sheet = open();
    const int closed = sheet->height();
    EXPECT_EQ(sheet->width(), probeWidth);
    EXPECT_EQ(closed, sheet->layout()->totalSizeHint().height());
    sheet->note->show();
    // The new height may come only with a later layout event, so it is waited for rather than read
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->height() > closed; }, 5000));
    EXPECT_EQ(sheet->height(), sheet->layout()->totalSizeHint().height());
    sheet->note->hide();
    // Back to exactly the first height, so nothing of the note's space stays behind.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->height() == closed; }, 5000));
    EXPECT_EQ(sheet->width(), probeWidth);
    sheet->close();
}

// An alert's Return and Escape answer "Annuler" (Escape even from the destructive button); only
// a deliberate press of the destructive button answers it.
TEST_F(SheetScaffoldTest, AnAlertsKeysNeverAnswerItsDestructiveButton) {
    struct Case {
        const char* name;
        bool focusDestructive;
        std::function<void(CautionAlert&)> answer;
        bool confirmed;
    };
    const std::vector<Case> cases{
        {"return", false, [](CautionAlert& alert) { QTest::keyClick(&alert, Qt::Key_Return); },
         false},
        {"escape", true, [](CautionAlert& alert) { QTest::keyClick(&alert, Qt::Key_Escape); },
         false},
        {"click", false,
         [](CautionAlert& alert) { QTest::mouseClick(alert.destructiveButton(), Qt::LeftButton); },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // On the stack, so the alert can still be asked for its answer after it has finished.
        CautionAlert alert(QStringLiteral("probeAlert"), QStringLiteral("erase"), &window);
        alert.setText(QStringLiteral("Tout effacer ?"));
        alert.cancelButton()->setText(QStringLiteral("Annuler"));
        alert.destructiveButton()->setText(QStringLiteral("Tout effacer"));
        EXPECT_EQ(alert.textFormat(), Qt::PlainText);
        EXPECT_EQ(alert.windowModality(), Qt::WindowModal);
        // open() returns at once, unlike exec(), which would block before the test could send its
        // key or click.
        alert.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&alert));
        if (test.focusDestructive)
            alert.destructiveButton()->setFocus();
        // Made before the answer, since finished may be emitted while the key or click is still
        // being handled.
        QSignalSpy finished(&alert, &QMessageBox::finished);
        test.answer(alert);
        // The count comes first: if the signal has already arrived, wait() would look for a second
        // one and time out.
        ASSERT_TRUE(finished.count() == 1 || finished.wait(5000));
        EXPECT_EQ(alert.confirmed(), test.confirmed);
        // Return and Escape must resolve to the cancel button itself, not merely leave the alert
        // without a clicked button.
        EXPECT_EQ(alert.clickedButton(),
                  test.confirmed ? alert.destructiveButton() : alert.cancelButton());
    }
}

} // namespace
} // namespace vistrel
