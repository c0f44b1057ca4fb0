// The user's rules for the counter side of statement rows, and what earlier imports learnt;
// both kept with the document in text settings of their own.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

class Dic;

struct CounterRule {
    enum class Match { Contains, StartsWith, Equals } match = Match::Contains;
    std::string pattern;  // code page 932
    std::string kamoku;   // account name
    std::string tekiyo;   // description name; empty: the one named after the text
    bool operator==(const CounterRule&) const = default;
};

bool RuleMatches(const CounterRule& rule, const std::string& text);

// One text per rule: match word ("contains", "starts", "equals"), pattern, account and
// description joined by tabs, rules ended by line feeds.
std::string RulesText(const std::vector<CounterRule>& rules);
std::vector<CounterRule> RulesOfText(const std::string& text);

std::vector<CounterRule> ReadCounterRules(const Dic& dic);
void WriteCounterRules(Dic& dic, const std::vector<CounterRule>& rules);

// A statement text an import paired with an account and description, and how often.
struct LearnedPair {
    std::string text;
    std::string kamoku;
    std::string tekiyo;
    int count = 0;
    bool operator==(const LearnedPair&) const = default;
};

std::vector<LearnedPair> ReadLearnedPairs(const Dic& dic);
// Counts the pairs of one import into the document's memory.
void LearnPairs(Dic& dic, const std::vector<LearnedPair>& imported);
// The pair most often learnt for the text, or nothing.
const LearnedPair* MostLearned(const std::vector<LearnedPair>& pairs, const std::string& text);

}  // namespace ledgora
