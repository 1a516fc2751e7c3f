#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// Finds and reads the game's resources.
class Files {
public:
    explicit Files(std::string root);

    /// A name is looked for in the resource folder itself, then in these sub-folders in order.
    void addSearchPath(std::string_view folder);

    /// The full path of a resource, silently. An absolute name stands for itself.
    std::optional<std::string> resolve(std::string_view name) const;

    /// The resource's bytes, at most `limit` of them. Logs a missing one.
    std::optional<std::string> read(std::string_view name, std::size_t limit = std::string::npos) const;

    /// The "resources" folder beside the running program.
    static std::string besideProgram();

private:
    std::vector<std::string> folders_;
};

Files& files();

} // namespace veltrow
