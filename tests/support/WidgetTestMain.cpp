#include "support/SkipCheck.h"
#include "support/TestPrinters.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need a full application; without a display they use the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vistrel::testing::installSkipCheck();
    const int result = RUN_ALL_TESTS();
    // What was deleted later in nested loops goes now, before the statics its threads use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
