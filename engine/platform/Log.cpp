/*
 * Writes lines to standard error, and reports each missing thing once by remembering its kind and
 * name. The listener and that memory live in one object, so that they are replaced together.
 */
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/platform/Immortal.h"

namespace velkit {
namespace {

// Any value turns the lines on, even an empty one. Until this initializer has run the flag is
// false, so earlier static constructors log nothing.
bool debugLog = std::getenv("TINKERLOT_LOG") != nullptr;

struct Missing {
    std::set<std::pair<std::string, std::string>> reported;
    MissingListener listener;
};

Missing& missing() {
    static Immortal<Missing> state;
    return state.value;
}

void writeLine(const char* format, std::va_list arguments) {
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
}

}  // namespace

void log(const char* format, ...) {
    if (!debugLog) return;
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void setDebugLog(bool on) { debugLog = on; }

void reportMissing(std::string_view kind, std::string_view name) {
    // Kind and name form the key together: a picture and a sound of the same name are two reports.
    const auto [entry, isNew] = missing().reported.emplace(kind, name);
    if (!isNew) return;
    if (missing().listener) {
        missing().listener(entry->first, entry->second);
    } else {
        logError("Missing or damaged %s: \"%s\"", entry->first.c_str(), entry->second.c_str());
    }
}

// Assigns a whole new `Missing`, whose empty set is what forgets the earlier reports.
void setMissingListener(MissingListener listener) { missing() = {.listener = std::move(listener)}; }

}  // namespace velkit
