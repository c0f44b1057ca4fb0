// Counter-side rules and learnt pairs in their text settings: tab-separated, one per line.
#include "import/counter_rules.h"

#include <map>
#include <sstream>
#include <tuple>

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "text/number_text.h"

namespace ledgora {
namespace {

// Turns counter rules and learnt pairs into lines of tab-separated fields and back, and looks
// statement texts up in them. Both kinds are read through Records, which cuts the stored text into
// lines and hands them to SplitTabs. On the way out, Clean takes the separators out of the names,
// so that a line splits again into the fields it was built from. Rules are written as a whole
// list, while learnt pairs are read, merged with the new counts and written back.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            records.push_back(SplitTabs(line));
        }
    }
    return records;
}

// Tabs and line feeds would split a record, so names keep neither.
std::string Clean(std::string text) {
    // Working byte by byte is enough: trail bytes in code page 932 start at 0x40, above these
    // three controls.
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// These words are stored with the document and RulesOfText compares against them, so changing one
// here alone would turn old rules into Contains.
const char* MatchWord(CounterRule::Match match) {
    switch (match) {
        case CounterRule::Match::StartsWith:
            return "starts";
        case CounterRule::Match::Equals:
            return "equals";
        default:
            return "contains";
    }
}

}  // namespace

bool RuleMatches(const CounterRule& rule, const std::string& text) {
    // An empty pattern would otherwise be found in every text by Contains and StartsWith.
    if (rule.pattern.empty()) {
        return false;
    }
    switch (rule.match) {
        case CounterRule::Match::StartsWith:
            return text.starts_with(rule.pattern);
        case CounterRule::Match::Equals:
            return text == rule.pattern;
        default:
            return text.find(rule.pattern) != std::string::npos;
    }
}

std::string RulesText(const std::vector<CounterRule>& rules) {
    std::string text;
    for (const CounterRule& rule : rules) {
        // The word becomes a std::string first, since adding a tab to a bare char pointer would
        // move the pointer instead.
        text += std::string(MatchWord(rule.match)) + '\t' + Clean(rule.pattern) + '\t' +
                Clean(rule.kamoku) + '\t' + Clean(rule.tekiyo) + '\n';
    }
    return text;
}

std::vector<CounterRule> RulesOfText(const std::string& text) {
    std::vector<CounterRule> rules;
    for (const std::vector<std::string>& fields : Records(text)) {
        // The description may be missing, but a line without match word, pattern and account is
        // dropped.
        if (fields.size() < 3) {
            continue;
        }
        CounterRule rule;
        // An unknown match word falls back to Contains, the default of the type.
        rule.match = fields[0] == "starts"   ? CounterRule::Match::StartsWith
                     : fields[0] == "equals" ? CounterRule::Match::Equals
                                             : CounterRule::Match::Contains;
        rule.pattern = fields[1];
        rule.kamoku = fields[2];
        rule.tekiyo = fields.size() > 3 ? fields[3] : "";
        rules.push_back(rule);
    }
    return rules;
}

std::vector<CounterRule> ReadCounterRules(const Dic& dic) {
    return RulesOfText(BookSettings(dic).Text(TextSetting::ImportRules));
}

void WriteCounterRules(Dic& dic, const std::vector<CounterRule>& rules) {
    SetTextSetting(dic, TextSetting::ImportRules, RulesText(rules));
}

std::vector<LearnedPair> ReadLearnedPairs(const Dic& dic) {
    std::vector<LearnedPair> pairs;
    for (const std::vector<std::string>& fields :
         Records(BookSettings(dic).Text(TextSetting::ImportLearning))) {
        // Stricter than for rules: a line needs all four fields, the count last.
        if (fields.size() == 4) {
            pairs.push_back(
                {fields[0], fields[1], fields[2], static_cast<int>(ReadLeadingInteger(fields[3]))});
        }
    }
    return pairs;
}

void LearnPairs(Dic& dic, const std::vector<LearnedPair>& imported) {
    if (imported.empty()) {
        return;
    }
    std::vector<LearnedPair> pairs = ReadLearnedPairs(dic);
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> index;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Keeps positions, not pointers, because pairs grows below and may move its elements.
        index[{pairs[i].text, pairs[i].kamoku, pairs[i].tekiyo}] = i;
    }
    for (const LearnedPair& pair : imported) {
        // Cleaned before the look-up, since the stored names are clean too: a name with a tab
        // would otherwise miss its own entry at the next import.
        LearnedPair clean{Clean(pair.text), Clean(pair.kamoku), Clean(pair.tekiyo), pair.count};
        // The size of pairs is the position push_back gives a new pair. Repeats within one import
        // thus add up as well: a stored count of 3 and two imported pairs of count 1 give 5.
        auto [found, added] =
            index.try_emplace({clean.text, clean.kamoku, clean.tekiyo}, pairs.size());
        if (added) {
            pairs.push_back(clean);
        } else {
            pairs[found->second].count += clean.count;
        }
    }
    std::string text;
    for (const LearnedPair& pair : pairs) {
        text += pair.text + '\t' + pair.kamoku + '\t' + pair.tekiyo + '\t' +
                std::to_string(pair.count) + '\n';
    }
    SetTextSetting(dic, TextSetting::ImportLearning, text);
}

const LearnedPair* MostLearned(const std::vector<LearnedPair>& pairs, const std::string& text) {
    const LearnedPair* best = nullptr;
    for (const LearnedPair& pair : pairs) {
        // Only a greater count replaces the best, so the earlier pair wins a tie. The result
        // points into pairs and lasts no longer than that vector's elements.
        if (pair.text == text && (best == nullptr || pair.count > best->count)) {
            best = &pair;
        }
    }
    return best;
}

}  // namespace ledgora
