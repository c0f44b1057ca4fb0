// The one optional argument of the program: a data file to open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/fiscal_period.h"

namespace ledgora {

// The first argument with surrounding double quotes removed, or nothing when none is given.
std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments);

// The value of the option that names the month a window opens on: "YYYY-MM", year 1..9999
// and month 1..12; anything else gives nothing.
std::optional<YearMonth> ParseMonthOption(std::string_view text);

}  // namespace ledgora
