#pragma once

#include <string>
#include <vector>

namespace veltrow {

struct ShellResult {
    int status = -1;                ///< -1 when the shell did not exit by itself.
    std::vector<std::string> lines; ///< What it wrote on stdout.
};

ShellResult runShell(const std::string& command);

/// The path of one of the build's programs, quoted for the shell.
std::string builtProgram(const std::string& name);

} // namespace veltrow
