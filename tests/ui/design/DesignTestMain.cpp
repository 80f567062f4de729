#include "support/SkipCheck.h"
#include "support/TestPrinters.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

// The design tests pin the interface font, so that sizes and pictures do not depend on the
// fonts of the machine (fonts-dejavu-core is installed by scripts/setup).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    ::testing::InitGoogleTest(&argc, argv);
    vistrel::testing::installSkipCheck();
    return RUN_ALL_TESTS();
}
