/*
 * Makes a uniquely named folder under the system's temporary one and deletes the whole tree in the
 * destructor.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velkit {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tinkerlot-XXXXXX") {
    // mkdtemp writes the name it chose over the X's in place, so path_ then names the real folder.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps the removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& file, const std::string& content) const {
    std::ofstream(pathOf(file), std::ios::binary) << content;
    return pathOf(file);
}

}  // namespace velkit
