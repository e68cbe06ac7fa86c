/*
 * Moves whole files in binary mode, so the bytes stay as they are, and reports each failure as an
 * exception with the path.
 */
#include "tools/assets/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace workshop {

void fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot read " + file.lexically_normal().string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& file, const std::string& content) {
    std::ofstream stream(file, std::ios::binary);
    // One test covers opening and writing. Without the flush, a late write error would pass
    // unnoticed in the destructor.
    if (!(stream << content).flush()) fail("cannot write " + file.string());
}

}  // namespace workshop
