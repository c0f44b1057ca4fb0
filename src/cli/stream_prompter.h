// A prompter for the command line: notices go to a stream in UTF-8, questions answer No.
#pragma once

#include <ostream>

#include "platform/prompter.h"

namespace ledgora {

class StreamPrompter : public Prompter {
public:
    explicit StreamPrompter(std::ostream& out) : out_(out) {}
    void Notice(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    SaveAnswer AskSave(const std::string& text) override;

private:
    std::ostream& out_;
};

}  // namespace ledgora
