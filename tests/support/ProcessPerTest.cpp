#include "support/ProcessPerTest.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

extern char** environ;

namespace veltrow {
namespace {

constexpr std::string_view kFilter = "--gtest_filter=";
/// Repeating is done here, a fresh process a time; below 0 it goes on until a test fails.
constexpr std::string_view kRepeat = "--gtest_repeat=";
/// Marks a process that was started to run one test, so that it never starts others.
constexpr const char* kChildMark = "VELTROW_ONE_TEST";
/// Asking for these needs no test to run.
constexpr std::array<std::string_view, 3> kNoRun = {"--gtest_list_tests", "--help", "-h"};

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

/// A filter without patterns names one test, as ctest's do.
bool namesOneTest(std::string_view filter) {
    return filter.find_first_of("*?:-") == std::string_view::npos &&
           filter.find('.') != std::string_view::npos;
}

/// The program that runs now, wherever it was started from.
constexpr const char* kThisProgram = "/proc/self/exe";

/// Starts this program again with those arguments; its standard output goes to `into` when it is not -1.
pid_t start(const std::vector<std::string>& arguments, int into) {
    std::vector<char*> pointers;
    for (const std::string& each : arguments) {
        pointers.push_back(const_cast<char*>(each.c_str()));
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (into != -1) {
        posix_spawn_file_actions_adddup2(&actions, into, STDOUT_FILENO);
    }
    pid_t child = -1;
    if (posix_spawn(&child, kThisProgram, &actions, nullptr, pointers.data(), environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// The exit status, or 1 for a child that crashed or never started.
int waitFor(pid_t child) {
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child) {
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/// The full names in a listing: a line "Suite." and below it lines "  Name".
std::vector<std::string> namesIn(const std::string& listing) {
    std::vector<std::string> names;
    std::string suite;
    for (size_t at = 0; at < listing.size();) {
        const size_t end = std::min(listing.find('\n', at), listing.size());
        std::string line = listing.substr(at, end - at);
        at = end + 1;
        line = line.substr(0, line.find("  #")); // the value of a parameter
        if (startsWith(line, "  ")) {
            names.push_back(suite + line.substr(2));
        } else if (!line.empty() && line.back() == '.') {
            suite = line;
        }
    }
    return names;
}

} // namespace

ProcessPerTest::ProcessPerTest(int argc, char** argv) : arguments_(argv, static_cast<size_t>(argc)) {}

std::optional<int> ProcessPerTest::run() const {
    if (std::getenv(kChildMark) ||
        std::any_of(arguments_.begin(), arguments_.end(), [](std::string_view each) {
            return std::find(kNoRun.begin(), kNoRun.end(), each) != kNoRun.end();
        })) {
        return std::nullopt;
    }
    const int rounds = this->rounds();
    if (rounds == 1 && namesOneTest(flag(kFilter))) {
        return std::nullopt;
    }
    const std::vector<std::string> tests = picked();
    if (tests.size() < 2 && rounds == 1) {
        return std::nullopt;
    }
    setenv(kChildMark, "1", 1);
    std::vector<std::string> failed;
    for (int round = 0; failed.empty() && (rounds < 0 || round < rounds); ++round) {
        for (const std::string& test : tests) {
            if (runOne(test) != 0) {
                failed.push_back(test);
            }
        }
    }
    std::cout << "\n"
              << tests.size() << " tests, each in a process of its own: " << failed.size() << " failed\n";
    for (const std::string& test : failed) {
        std::cout << "  " << test << "\n";
    }
    return failed.empty() ? 0 : 1;
}

std::string_view ProcessPerTest::flag(std::string_view name) const {
    for (const std::string_view argument : arguments_) {
        if (startsWith(argument, name)) {
            return argument.substr(name.size());
        }
    }
    return {};
}

int ProcessPerTest::rounds() const {
    const std::string_view repeat = flag(kRepeat);
    // The flag's value runs to the end of its argument, so it ends in a nul.
    return repeat.empty() ? 1 : std::atoi(repeat.data());
}

std::vector<std::string> ProcessPerTest::picked() const {
    std::vector<std::string> listing = argumentsWithout(kRepeat, kRepeat);
    listing.emplace_back(kNoRun[0]);
    return namesIn(output(listing));
}

int ProcessPerTest::runOne(const std::string& test) const {
    std::vector<std::string> arguments = argumentsWithout(kFilter, kRepeat);
    arguments.push_back(std::string(kFilter) + test);
    std::cout.flush();
    return waitFor(start(arguments, -1));
}

std::string ProcessPerTest::output(const std::vector<std::string>& arguments) const {
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0) {
        return {};
    }
    const pid_t child = start(arguments, pipe[1]);
    close(pipe[1]);
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t got; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<size_t>(got));
    }
    close(pipe[0]);
    waitFor(child);
    return text;
}

std::vector<std::string> ProcessPerTest::argumentsWithout(std::string_view one,
                                                          std::string_view other) const {
    std::vector<std::string> kept;
    std::copy_if(arguments_.begin(), arguments_.end(), std::back_inserter(kept),
                 [&](const std::string& argument) {
                     return !startsWith(argument, one) && !startsWith(argument, other);
                 });
    return kept;
}

} // namespace veltrow
