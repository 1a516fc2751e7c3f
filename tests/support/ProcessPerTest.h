#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// Runs the tests that a command line picks, each in a process of its own. The game's singletons live as
/// long as the process, so a second game test in one process would find the first one's game.
class ProcessPerTest {
public:
    ProcessPerTest(int argc, char** argv);

    /// The exit status of running them all one by one, or nothing when one process can run them: a single
    /// test run once, a listing or a help text.
    std::optional<int> run() const;

private:
    std::vector<std::string> picked() const;
    int runOne(const std::string& test) const;
    std::string output(const std::vector<std::string>& arguments) const;
    std::vector<std::string> argumentsWithout(std::string_view one, std::string_view other) const;
    /// The value of a flag given as --name=value; empty without it.
    std::string_view flag(std::string_view name) const;
    int rounds() const;

    /// Read in place: a run of one test allocates nothing here, so that it starts as any other would.
    std::span<char*> arguments_;
};

} // namespace veltrow
