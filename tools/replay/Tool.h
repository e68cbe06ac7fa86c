// The replay tool's command line: options, a script, the trace and an exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace replay {

enum Status { Success = 0, Failure = 1, BadUse = 2 };

/// `arguments` are those after the program's name. The script "-" is read from `in`; the trace goes to `out`.
Status runTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace replay
