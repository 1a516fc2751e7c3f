/*
 * Turns a resource name into bytes by trying a list of folders, the root first and then the added
 * sub-folders. The first folder with a readable file of that name wins, so an earlier folder hides
 * a later one. Lookup opens a candidate just to test it, and `read` then opens the winner afresh.
 */
#include "engine/files/Files.h"

#include "engine/Log.h"

#include <SDL_filesystem.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <memory>

namespace veltrow {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream openStream(const std::string& path) {
    return {SDL_RWFromFile(path.c_str(), "rb"), &SDL_RWclose};
}

/// A folder opens like a file, but fails at the first read.
bool isFile(const std::string& path) {
    const Stream stream = openStream(path);
    char first = 0;
    // An empty file has no first byte to give, so it is recognised by its size of 0.
    return stream && (SDL_RWread(stream.get(), &first, 1, 1) == 1 || SDL_RWsize(stream.get()) == 0);
}

} // namespace

Files::Files(std::string root) {
    if (!root.empty() && !root.ends_with('/')) {
        root += '/';
    }
    folders_.push_back(std::move(root));
}

void Files::addSearchPath(std::string_view folder) {
    // Builds on the root, which the constructor put first: root `data/` and folder `ui` give
    // `data/ui/`.
    folders_.push_back(std::string(folders_.front()).append(folder).append("/"));
}

std::optional<std::string> Files::resolve(std::string_view name) const {
    for (const std::string& folder : folders_) {
        std::string path = name.starts_with('/') ? std::string(name) : folder + std::string(name);
        if (isFile(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name, std::size_t limit) const {
    const std::optional<std::string> path = resolve(name);
    const Stream stream = path ? openStream(*path) : Stream{nullptr, &SDL_RWclose};
    const Sint64 size = stream ? SDL_RWsize(stream.get()) : -1;
    if (size < 0) {
        logMissing("missing file", name);
        return std::nullopt;
    }
    std::string bytes(std::min(static_cast<std::size_t>(size), limit), '\0');
    // A read may come up short, so the string shrinks to the bytes that arrived.
    bytes.resize(SDL_RWread(stream.get(), bytes.data(), 1, bytes.size()));
    return bytes;
}

std::string Files::besideProgram() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    return std::string(folder ? folder.get() : "") + "resources";
}

} // namespace veltrow
