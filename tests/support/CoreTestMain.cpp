#include "support/SkipCheck.h"
#include "support/TestPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests of non-widget code run with a core application, so that event loops, timers and
// queued calls behave as in the program.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vistrel::testing::installSkipCheck();
    const int result = RUN_ALL_TESTS();
    // What was deleted later in nested loops goes now, before the statics its threads use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
