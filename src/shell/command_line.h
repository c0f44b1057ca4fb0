// The one optional argument of the program: a data file to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ledgora {

// The first argument with surrounding double quotes removed, or nothing when none is given.
std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments);

}  // namespace ledgora
