// An empty folder that is removed, with all that is in it, when its owner is done.
#pragma once

#include <string>

namespace velkit {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& file) const { return path_ + "/" + file; }
    /// Returns the file's path.
    std::string write(const std::string& file, const std::string& content) const;

private:
    std::string path_;
};

}  // namespace velkit
