// Options of the commands that take a file and named values ("--period year").
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ledgora {

struct CliOptions {
    std::string file;
    std::map<std::string, std::string> values;  // by name without the leading "--"

    // The value of an option, or the fallback when it was not given.
    std::string Get(const std::string& name, const std::string& fallback = {}) const;
    bool Has(const std::string& name) const { return values.count(name) != 0; }
};

// A long option a command knows, by its name without the leading "--".
struct CliOptionRule {
    std::string name;
    bool takesValue = true;
};

// The options after args[1] (the file) as (name, value) pairs in the order given, read as
// "--name value" or "--name=value" (a flag has an empty value). On an unknown option, a
// missing value or a stray argument, error is set and nothing is returned.
std::optional<std::vector<std::pair<std::string, std::string>>> ScanCliOptions(
    const std::vector<std::string>& args, const std::vector<CliOptionRule>& rules,
    std::string& error);

// Parses args[1] as the file and the rest as options with values of the allowed names.
// On a missing file, an unknown or repeated name or a name without value, error is set and
// nothing is returned.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                          const std::set<std::string>& allowed, std::string& error);

// As above, with the rules saying which options take a value and which are flags.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                          const std::vector<CliOptionRule>& rules,
                                          std::string& error);

// A whole decimal number from low to high, or nothing.
std::optional<int> ParseCliNumber(const std::string& text, int low, int high);

}  // namespace ledgora
