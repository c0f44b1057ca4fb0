// Parsing of "FILE --name value ..." command lines with getopt_long.
#include "cli/cli_options.h"

#include <getopt.h>

#include <charconv>

namespace ledgora {
namespace {

// The option as the user wrote it, without a "=value" part.
std::string WrittenOption(const char* argument) {
    std::string written(argument);
    // A word without '=' comes back whole, because find then gives npos; "--year=2024" gives
    // "--year".
    return written.substr(0, written.find('='));
}

}  // namespace

std::string CliOptions::Get(const std::string& name, const std::string& fallback) const {
    auto found = values.find(name);
    // An option given with an empty value counts as given, so the fallback is not used for it.
    return found == values.end() ? fallback : found->second;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ScanCliOptions(
    const std::vector<std::string>& args, const std::vector<CliOptionRule>& rules,
    std::string& error) {
    // getopt_long skips the first word as the program name, so the file takes that place and the
    // options start at index 1. The words are copied because getopt_long wants writable char
    // pointers.
    std::vector<std::string> words{args.size() > 1 ? args[1] : std::string()};
    words.insert(words.end(), args.begin() + std::min<std::size_t>(2, args.size()), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // These pointers stay valid only while words is neither resized nor edited.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<option> longOptions;
    for (const CliOptionRule& rule : rules) {
        longOptions.push_back(
            {rule.name.c_str(), rule.takesValue ? required_argument : no_argument, nullptr, 1});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // "+" stops at the first word that is no option, ":" reports a missing value apart.
    optind = 0;
    opterr = 0;
    int argc = static_cast<int>(words.size());
    std::vector<std::pair<std::string, std::string>> found;
    int index = 0;
    for (;;) {
        int result = getopt_long(argc, argv.data(), "+:", longOptions.data(), &index);
        if (result == -1) {
            break;
        }
        if (result == ':') {
            // optind has already moved past the option, so the word before it is the one to name.
            error = WrittenOption(argv[optind - 1]) + " needs a value";
            return std::nullopt;
        }
        if (result == '?') {
            error = "unexpected " + WrittenOption(argv[optind - 1]);
            return std::nullopt;
        }
        // longOptions was filled in the order of rules, so index fits both. Taking the name from
        // rules gives the full name even for a unique abbreviation, which getopt_long accepts:
        // "--mon" is stored as "month".
        found.emplace_back(rules[index].name, optarg != nullptr ? optarg : "");
    }
    if (optind < argc) {
        // For "FILE --year 2024 extra" scanning stops with optind 3 of 4 words, so "extra" is
        // named.
        error = std::string("unexpected ") + argv[optind];
        return std::nullopt;
    }
    return found;
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                          const std::set<std::string>& allowed,
                                          std::string& error) {
    std::vector<CliOptionRule> rules;
    for (const std::string& name : allowed) {
        rules.push_back({name, true});
    }
    return ParseCliOptions(args, rules, error);
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                          const std::vector<CliOptionRule>& rules,
                                          std::string& error) {
    if (args.size() < 2 || args[1].starts_with("--")) {
        error = "missing FILE";
        return std::nullopt;
    }
    auto scanned = ScanCliOptions(args, rules, error);
    if (!scanned) {
        return std::nullopt;
    }
    CliOptions options{args[1], {}};
    for (const auto& [name, value] : *scanned) {
        // emplace keeps the first value and reports the second, so "--year 2023 --year 2024" is
        // refused.
        if (!options.values.emplace(name, value).second) {
            error = "unexpected --" + name;
            return std::nullopt;
        }
    }
    return options;
}

std::optional<int> ParseCliNumber(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // from_chars takes a minus sign but no plus sign or leading blank, and reports overflow in ec.
    // "12a" stops before end and is refused, as is 13 with a high of 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace ledgora
