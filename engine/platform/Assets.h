// The folder of built assets. Pictures, rigs, particle files and sounds are all asked for by their name in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkit {

class Assets {
public:
    /// Unless set: the folder named by TINKERLOT_ASSETS, or else "assets" beside the program or library.
    static const std::string& root();
    static void setRoot(std::string folder);

    /// An absolute name stays as it is.
    static std::string pathOf(std::string_view name);
    static bool exists(std::string_view name);
    /// The whole file, or nothing. The caller reports what is missing, since it knows what kind of thing it wanted.
    static std::optional<std::string> read(std::string_view name);
};

}  // namespace velkit
