// What the bulk-replace benchmarks share: a prompter that agrees, and a code pair the
// replacement allows.
#pragma once

#include <string>
#include <utility>

#include "dic/dic.h"
#include "platform/prompter.h"

namespace ledgora::bench {

// Answers Yes to the replacement's questions and keeps no message.
class YesPrompter : public Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::No; }
};

// The used code and the next code of the same class, so the replacement is allowed.
inline std::pair<int, int> SameClassPair(const Dic& dic, int used) {
    for (int code = used + 1; code <= dic.GetUpperBound(); ++code) {
        if (dic.GetAtClassByCode(code) == dic.GetAtClassByCode(used)) {
            return {used, code};
        }
    }
    return {used, used};
}

}  // namespace ledgora::bench
