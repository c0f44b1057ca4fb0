// File dialogs that answer from a queue and record every request.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace ledgora::testing {

class ScriptedFileDialogs : public Dialogs {
public:
    // The next dialog returns the path; std::nullopt stands for Cancel.
    void Answer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }

    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        return Next("open", request);
    }
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        return Next("save", request);
    }

    struct Asked {
        std::string kind;  // "open" or "save"
        FileDialogRequest request;
    };
    const std::vector<Asked>& asked() const { return asked_; }
    bool AllAnswered() const { return answers_.empty(); }

private:
    std::optional<std::string> Next(const char* kind, const FileDialogRequest& request) {
        asked_.push_back({kind, request});
        if (answers_.empty()) {
            throw std::logic_error(std::string("unexpected file dialog: ") + kind);
        }
        std::optional<std::string> answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> answers_;
    std::vector<Asked> asked_;
};

}  // namespace ledgora::testing
