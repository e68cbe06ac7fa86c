/*
 * Holds the game's values in a map from key to boolean, float or string, and moves them to and
 * from one JSON file. open() picks the folder and refills the map from the file there, the getters
 * and setters then work on memory alone, and flush() writes the whole map back. A changed value
 * therefore reaches the disk only through a later flush(), and only while a folder is open.
 */
#include "engine/platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Assets.h"
#include "engine/platform/Immortal.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "settings.json";
/// The game stores a few short values; a file far larger than they could make is damaged.
constexpr std::size_t LargestFile = 64 << 10;

}  // namespace

Settings& Settings::shared() {
    static Immortal<Settings> settings;
    return settings.value;
}

void Settings::open(const std::string& folder) {
    // Clearing comes before the check for an empty name, so values of a former folder never mix
    // with those of the next.
    values_.clear();
    folder_.clear();
    if (folder.empty()) return;

    std::error_code ignored;  // a folder that cannot be made shows when something is written to it
    folder_ = fs::absolute(folder, ignored);
    fs::create_directories(folder_, ignored);

    const std::string path = writablePath(FileName);
    std::error_code absent;
    // The status is that of the link itself, so a dangling link counts as a file that cannot be
    // read, not as an absent one.
    if (!fs::exists(fs::symlink_status(path, absent))) return;
    const auto text = Assets::readPath(path, LargestFile);
    // With exceptions turned off, broken JSON gives a discarded value, which fails the object test
    // below just as a top-level array does.
    const auto stored = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!stored.is_object()) return logError("Damaged settings in %s; using the defaults", folder_.c_str());
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) setBool(key, value);
        // Integers become floats as well. Nulls, arrays and objects match none of the three tests,
        // so the next flush() drops them.
        if (value.is_number()) setFloat(key, value);
        if (value.is_string()) setString(key, value);
    }
}

std::string Settings::writablePath(const std::string& file) const {
    return folder_.empty() ? "" : (fs::path(folder_) / file).string();
}

template <typename T>
T Settings::get(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    // The stored type must match exactly: a key that holds the float 1 gives getBool() its
    // fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const { return get(key, fallback); }
bool Settings::getBool(const std::string& key, bool fallback) const { return get(key, fallback); }
std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void Settings::flush() const {
    if (folder_.empty()) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);

    const std::string path = writablePath(FileName);
    const std::string draft = path + ".new";
    std::ofstream file(draft);
    // Invalid UTF-8 in a string is replaced; the default handler would throw.
    file << stored.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing pushes out what is still buffered, so that a full disk shows in the stream's state
    // before the draft may replace the old file.
    file.close();

    std::error_code error;
    if (file) fs::rename(draft, path, error);
    if (!file || error) logError("Cannot write %s", path.c_str());
}

}  // namespace velkit
