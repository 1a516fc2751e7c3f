/*
 * Runs a command in a shell and returns its exit status with its stdout cut into lines, and gives
 * the quoted paths such commands start with.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <utility>

namespace veltrow {

ShellResult runShell(const std::string& command) {
    ShellResult result;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) {
        return result;
    }
    std::string line;
    for (int byte = std::fgetc(output); byte != EOF; byte = std::fgetc(output)) {
        if (byte == '\n') {
            result.lines.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(byte);
        }
    }
    if (const int status = pclose(output); WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

// The link leads to the running test binary, so only the file name is swapped: the program must
// lie in the same folder.
std::string builtProgram(const std::string& name) {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

} // namespace veltrow
