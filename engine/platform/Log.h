// The log: debug lines, which are quiet unless asked for, and errors, which always go to standard error.
// Setting the environment variable TINKERLOT_LOG asks for the debug lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velkit {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
void setDebugLog(bool on);

/// Says, once for each name, that something could not be had. `kind` is a word such as "picture", "sound" or "bone".
void reportMissing(std::string_view kind, std::string_view name);

using MissingListener = std::function<void(const std::string& kind, const std::string& name)>;
/// The listener (none if empty) hears the reports in the log's place. Setting it forgets what was reported before.
void setMissingListener(MissingListener listener);

}  // namespace velkit
