#pragma once

namespace vistrel {

// Whether the process runs under the test harness (ctest sets VISTREL_TEST_HOST): the model
// then starts no background task of its own and the badge sound stays silent.
bool isRunningUnderTestHost();

} // namespace vistrel
