/*
 * Each planner reads its source once while planning, after a check of its syntax or content where
 * it has one, and the text then serves both as fingerprint and as the job's own copy to write out.
 */
#include "tools/assets/Copies.h"

#include <nlohmann/json.hpp>

#include "tools/assets/Drawing.h"
#include "tools/assets/Files.h"

namespace workshop {
namespace {

Job copyOf(const Path& source, const std::string& name) {
    const std::string content = readFile(source);
    return {{name}, content, [=](const Path& outDir) { writeFile(outDir / name, content); }};
}

}  // namespace

std::vector<Job> planPropertyList(const Path& source) {
    readXml(source);  // a syntax error should stop the build, not the game
    return {copyOf(source, source.filename())};
}

std::vector<Job> planFont(const Path& source) { return {copyOf(source, "font.ttf")}; }

std::vector<Job> planVoiceTable(const Path& source) {
    // The parse itself throws on broken JSON.
    if (!nlohmann::json::parse(readFile(source)).contains("lines")) fail("a voice table needs its lines");
    return {copyOf(source, source.filename())};
}

}  // namespace workshop
