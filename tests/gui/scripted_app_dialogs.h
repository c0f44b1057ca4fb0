// The program's dialogs answered from queues: files, whole numbers and item names.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/scripted_file_dialogs.h"
#include "text/cp932.h"

namespace ledgora::testing {

// What is typed and chosen in an item name dialog before OK.
struct ItemAnswer {
    std::string name;  // UTF-8
    int dicClass = 5;  // only dialog 130 reads it
    bool group = false;
    std::string renso = {};
};

class ScriptedAppDialogs : public ScriptedFileDialogs {
public:
    void AnswerNumber(std::optional<int> value) { numbers_.push_back(value); }
    // Nothing stands for Cancel.
    void AnswerItem(std::optional<ItemAnswer> answer) { items_.push_back(std::move(answer)); }

    std::optional<int> AskInteger(const NumberDialogRequest& request) override {
        numberRequests.push_back(request);
        if (numbers_.empty()) {
            throw std::logic_error("unexpected number dialog: " + ToUtf8(request.prompt));
        }
        std::optional<int> value = numbers_.front();
        numbers_.pop_front();
        return value;
    }

    bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) override {
        itemRequests.push_back(request);
        itemOpened.push_back(values);
        if (items_.empty()) {
            throw std::logic_error("unexpected item dialog: " + ToUtf8(request.namePrompt));
        }
        std::optional<ItemAnswer> answer = items_.front();
        items_.pop_front();
        if (!answer) {
            return false;
        }
        values.name = FromUtf8(answer->name);
        values.renso = answer->renso;
        values.classButton = answer->dicClass - 1;
        values.group = answer->group;
        return true;
    }

    bool AllAnswered() const {
        return ScriptedFileDialogs::AllAnswered() && numbers_.empty() && items_.empty();
    }

    std::vector<NumberDialogRequest> numberRequests;
    std::vector<ItemNameDialogRequest> itemRequests;
    std::vector<ItemNameValues> itemOpened;  // the values each item dialog opened with

private:
    std::deque<std::optional<int>> numbers_;
    std::deque<std::optional<ItemAnswer>> items_;
};

}  // namespace ledgora::testing
