#pragma once

namespace vistrel::testing {

// Adds to GoogleTest's listeners the check every test main makes, between InitGoogleTest and
// RUN_ALL_TESTS. With VISTREL_NO_SKIPS=1 (scripts/test sets it) a skipped test fails, naming
// its skip's message and the allow-list, unless its full name (`Suite.Test`) stands in that
// list with the reason it cannot run in CI: tests/skips-allowed.txt, or the file that
// VISTREL_SKIPS_ALLOWED names. A program that passed with skips, allowed or not, ends by
// listing them after the line "vistrel: N skipped", which ctest takes as a skipped test, so a
// skip never leaves a green suite behind unseen.
void installSkipCheck();

} // namespace vistrel::testing
