// Message boxes of the program: notices and questions with the information icon.
#pragma once

#include <functional>

#include "platform/prompter.h"

class QWidget;

namespace ledgora {

class QtPrompter : public Prompter {
public:
    // The parent of each box is asked for when it is shown (the main window once it exists).
    explicit QtPrompter(std::function<QWidget*()> parent);

    void Notice(const std::string& text) override;
    // Yes and No, No being the default.
    bool AskYesNo(const std::string& text) override;
    // Yes, No and Cancel, Yes being the default as the framework's save question has it.
    SaveAnswer AskSave(const std::string& text) override;
    int AskChoice(const std::string& text, const std::vector<std::string>& buttons) override;

private:
    std::function<QWidget*()> parent_;
};

}  // namespace ledgora
