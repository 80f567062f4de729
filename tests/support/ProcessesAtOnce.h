#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vistrel::testing {

// Runs `body(index)` in `count` forked processes that all wait on one pipe until every one
// of them exists, so their work overlaps; true when each one exited with 0. The body runs in
// the child only and must not return to the test framework: its result ends the process.
inline bool runInProcessesAtOnce(int count, const std::function<int(int index)>& body) {
    int start[2];
    if (::pipe(start) != 0)
        return false;
    std::vector<pid_t> children;
    for (int index = 0; index < count; ++index) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char byte = 0;
            (void)::read(start[0], &byte, 1);
            ::_exit(body(index));
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool allSucceeded = int(children.size()) == count;
    for (const pid_t child : children) {
        int status = 0;
        allSucceeded = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0 && allSucceeded;
    }
    return allSucceeded;
}

} // namespace vistrel::testing
