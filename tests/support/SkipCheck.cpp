#include "support/SkipCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace vistrel::testing {
namespace {

std::string skipCheckListPath() {
    const char* chosen = std::getenv("VISTREL_SKIPS_ALLOWED");
    return chosen != nullptr && *chosen != '\0' ? std::string(chosen)
                                                : std::string(VISTREL_SKIPS_ALLOWED_FILE);
}

std::string skipCheckTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The allow-list: a line for each test that may skip, its full name then why it cannot run in
// CI; blank lines and lines starting with '#' say nothing.
struct SkipCheckList {
    std::map<std::string, std::string> reasons;
    std::vector<std::string> faults;
};

SkipCheckList readSkipCheckList(const std::string& path) {
    SkipCheckList list;
    std::ifstream in(path);
    if (!in) {
        list.faults.push_back("the allow-list " + path + " cannot be read");
        return list;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = skipCheckTrimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        const auto end = line.find_first_of(" \t");
        const std::string name = line.substr(0, end);
        const std::string reason =
            end == std::string::npos ? std::string() : skipCheckTrimmed(line.substr(end));
        const std::string where = path + ':' + std::to_string(number) + ": ";
        if (name.find('.') == std::string::npos)
            list.faults.push_back(where + '"' + name + "\" is not a full name (Suite.Test)");
        else if (reason.empty())
            list.faults.push_back(where + name + " is given no reason");
        else if (!list.reasons.emplace(name, reason).second)
            list.faults.push_back(where + name + " stands twice");
    }
    return list;
}

class SkipCheckListener : public ::testing::EmptyTestEventListener {
public:
    explicit SkipCheckListener(bool strict)
        : m_strict(strict)
        , m_path(skipCheckListPath()) {}

    void OnTestProgramStart(const ::testing::UnitTest&) override {
        if (!m_strict)
            return;
        m_list = readSkipCheckList(m_path);
        for (const std::string& fault : m_list.faults)
            ADD_FAILURE() << "VISTREL_NO_SKIPS is set and " << fault;
    }

    // Runs before the result printer's, so the failure added here is its test's, and shows.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const ::testing::TestResult& result = *test.result();
        if (!result.Skipped())
            return;
        // What --gtest_fail_fast skips after a failure is not a skip of the test's own.
        if (GTEST_FLAG_GET(fail_fast) &&
            ::testing::UnitTest::GetInstance()->failed_test_count() > 0)
            return;
        std::string message;
        const char* file = test.file();
        int line = test.line();
        for (int index = 0; index < result.total_part_count(); ++index) {
            const ::testing::TestPartResult& part = result.GetTestPartResult(index);
            if (!part.skipped())
                continue;
            message = part.message();
            if (part.file_name() != nullptr) {
                file = part.file_name();
                line = part.line_number();
            }
            break;
        }
        const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
        const std::string said = message.empty() ? std::string("no reason given") : message;
        if (!m_strict) {
            m_skipped.push_back(name + " (" + said + ')');
            return;
        }
        const auto allowed = m_list.reasons.find(name);
        if (allowed != m_list.reasons.end()) {
            m_skipped.push_back(name + " (allowed: " + allowed->second + ')');
            return;
        }
        ADD_FAILURE_AT(file, line)
            << name << " was skipped (" << said << ") while VISTREL_NO_SKIPS is set, and " << m_path
            << " does not allow it. Make it run in CI (start what it "
               "needs), or give it a line there: \""
            << name << " <why it cannot run in CI>\".";
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        if (m_skipped.empty())
            return;
        std::printf("vistrel: %zu skipped:\n", m_skipped.size());
        for (const std::string& skipped : m_skipped)
            std::printf("  %s\n", skipped.c_str());
        std::fflush(stdout);
    }

private:
    const bool m_strict;
    const std::string m_path;
    SkipCheckList m_list;
    std::vector<std::string> m_skipped;
};

} // namespace

void installSkipCheck() {
    const char* strict = std::getenv("VISTREL_NO_SKIPS");
    const bool isStrict = strict != nullptr && std::string(strict) == "1";
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipCheckListener(isStrict));
}

} // namespace vistrel::testing
