// ledgora-cli find: the lines of every year that match a search, in the journal export form.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

class Prompter;

// find FILE [--from D] [--to D] [--min N] [--max N] [--account NAME] [--description NAME]
// [--side any|debit|credit] [--text STR] [--any] (args[0] is "find"). Prints one row per
// found line, then "N lines, total T"; returns 0, 1 for a name not in the dictionary or a
// file that does not open, 2 for wrong usage.
int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Prompter& prompter);

extern const char* const kFindUsage;

}  // namespace ledgora
