// Whole files in and out, and the failure that names its reason.
#pragma once

#include <string>

#include "tools/assets/Job.h"

namespace workshop {

[[noreturn]] void fail(const std::string& reason);
/// The text between double quotes, for messages.
std::string inQuotes(const std::string& text);

std::string readFile(const Path& file);
void writeFile(const Path& file, const std::string& content);

}  // namespace workshop
