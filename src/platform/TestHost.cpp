/*
 * Detects the test harness by the presence of an environment variable, whatever its value.
 */
#include "platform/TestHost.h"

#include <QtGlobal>

namespace vistrel {

bool isRunningUnderTestHost() {
    return qEnvironmentVariableIsSet("VISTREL_TEST_HOST");
}

} // namespace vistrel
