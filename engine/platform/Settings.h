// The persistent key-value store, and the writable folder that it lives in.
// Until a host opens a folder, values are only kept in memory.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace velkit {

class Settings {
public:
    static Settings& shared();

    /// Makes `folder` the writable one, creating it if need be, and replaces all values by those stored there.
    /// An absent or damaged file means defaults. An empty name means no folder and no values.
    void open(const std::string& folder);
    /// Where the game may write `file`; empty if no folder is open.
    std::string writablePath(const std::string& file) const;

    /// A key that is absent or holds another type gives `fallback`.
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setFloat(const std::string& key, float value) { values_[key] = value; }
    void setBool(const std::string& key, bool value) { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) { values_[key] = value; }

    /// Writes by rename, so that a crash never leaves half a file. A failure is logged and play goes on.
    void flush() const;

private:
    template <typename T>
    T get(const std::string& key, const T& fallback) const;

    std::string folder_;
    std::map<std::string, std::variant<bool, float, std::string>> values_;
};

}  // namespace velkit
