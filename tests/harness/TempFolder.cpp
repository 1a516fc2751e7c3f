/*
 * Makes a uniquely named folder, reads and writes files in it, and deletes it on destruction.
 */
#include "harness/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veltrow {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "veltrow-XXXXXX") {
    // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create the folder " + path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(file(name)).parent_path());
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(file(name), std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace veltrow
