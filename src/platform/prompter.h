// Modal messages the core shows: notices, Yes/No questions and the save question.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

enum class SaveAnswer { Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    // A notice with an OK button and the information icon.
    virtual void Notice(const std::string& text) = 0;
    // A question with Yes and No, No being the default; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The question asked before a modified document closes.
    virtual SaveAnswer AskSave(const std::string& text) = 0;
    // A question with the named buttons (code page 932), the first the default; the index of
    // the answer, the last (the one that puts the question off) when the box is closed.
    virtual int AskChoice(const std::string& /*text*/, const std::vector<std::string>& buttons) {
        return static_cast<int>(buttons.size()) - 1;
    }
};

}  // namespace ledgora
