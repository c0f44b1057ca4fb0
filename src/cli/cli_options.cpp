// Parsing of "FILE --name value ..." command lines.
#include "cli/cli_options.h"

#include <charconv>

namespace ledgora {

std::string CliOptions::Get(const std::string& name, const std::string& fallback) const {
    auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                          const std::set<std::string>& allowed,
                                          std::string& error) {
    if (args.size() < 2 || args[1].starts_with("--")) {
        error = "missing FILE";
        return std::nullopt;
    }
    CliOptions options{args[1], {}};
    for (std::size_t index = 2; index < args.size(); index += 2) {
        const std::string& option = args[index];
        std::string name = option.starts_with("--") ? option.substr(2) : std::string();
        if (allowed.count(name) == 0 || options.Has(name)) {
            error = "unexpected " + option;
            return std::nullopt;
        }
        if (index + 1 >= args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        options.values.emplace(name, args[index + 1]);
    }
    return options;
}

std::optional<int> ParseCliNumber(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace ledgora
