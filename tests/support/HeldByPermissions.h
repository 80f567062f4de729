#pragma once

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel::testing {

namespace heldByPermissionsDetail {

inline void writeAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count <= 0)
            return;
        written += std::size_t(count);
    }
}

} // namespace heldByPermissionsDetail

// Runs `check`, whose assertions are the test's, where file permissions stop the process as
// they stop any owner. Run by root (as CI is), permissions stop nothing; so `check` then runs
// in a child process that has entered a user namespace of its own with nothing mapped: it is
// still the owner of its files and may change their modes, but the power to pass their
// permissions stays outside. The child's failures are reported here, at their own lines.
// False when the system refuses the namespace, and nothing ran.
inline bool runHeldByPermissions(const std::function<void()>& check) {
    if (::geteuid() != 0) {
        check();
        return true;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::unshare(CLONE_NEWUSER) != 0)
            ::_exit(100);
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercepting(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            check();
        }
        // One record a failure: file, line and message, each ended by a NUL.
        for (int index = 0; index < results.size(); ++index) {
            const ::testing::TestPartResult& result = results.GetTestPartResult(index);
            if (!result.failed())
                continue;
            heldByPermissionsDetail::writeAll(
                pipeFds[1], std::string(result.file_name() ? result.file_name() : "") + '\0' +
                                std::to_string(result.line_number()) + '\0' + result.message() +
                                '\0');
        }
        ::close(pipeFds[1]);
        // No exit handlers: the parent's objects copied into the child are not the child's.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string reported;
    char buffer[4096];
    for (ssize_t count; (count = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, std::size_t(count));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 100)
        return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check's process ended with status " << status;
    std::size_t at = 0;
    const auto field = [&] {
        const std::size_t end = reported.find('\0', at);
        std::string text = reported.substr(at, end - at);
        at = end == std::string::npos ? reported.size() : end + 1;
        return text;
    };
    while (at < reported.size()) {
        const std::string file = field();
        const int line = std::stoi(field());
        const std::string message = field();
        ADD_FAILURE_AT(file.c_str(), line) << message;
    }
    return true;
}

} // namespace vistrel::testing
