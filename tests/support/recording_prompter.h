// A prompter that records every text and answers questions from a queue.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prompter.h"
#include "text/cp932.h"

namespace ledgora::testing {

// Stands in for the user in tests: it records each text as UTF-8 and answers questions from queues
// filled beforehand. Yes/no answers and save answers wait in separate queues, each used first in,
// first out, so the order between the two kinds is not checked. A question with no answer queued
// throws instead of waiting.
class RecordingPrompter : public Prompter {
public:
    struct Shown {
        enum class Kind { Notice, Warning, Question, Save } kind;
        std::string text;  // UTF-8, for readable assertions
    };

    void AnswerYes() { yesNo_.push_back(true); }
    void AnswerNo() { yesNo_.push_back(false); }
    void AnswerSave(SaveAnswer answer) { save_.push_back(answer); }

    void Notice(const std::string& text) override {
        shown_.push_back({Shown::Kind::Notice, ToUtf8(text)});
    }
    void Warning(const std::string& text) override {
        shown_.push_back({Shown::Kind::Warning, ToUtf8(text)});
    }
    bool AskYesNo(const std::string& text) override {
        // Recorded before the queue is checked, so a question that throws still appears in
        // shown().
        shown_.push_back({Shown::Kind::Question, ToUtf8(text)});
        if (yesNo_.empty()) {
            throw std::logic_error("unexpected question: " + ToUtf8(text));
        }
        bool answer = yesNo_.front();
        yesNo_.pop_front();
        return answer;
    }
    SaveAnswer AskSave(const std::string& text) override {
        shown_.push_back({Shown::Kind::Save, ToUtf8(text)});
        if (save_.empty()) {
            throw std::logic_error("unexpected save question: " + ToUtf8(text));
        }
        SaveAnswer answer = save_.front();
        save_.pop_front();
        return answer;
    }

    const std::vector<Shown>& shown() const { return shown_; }
    // The UTF-8 texts of everything shown, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Shown& item : shown_) {
            texts.push_back(item.text);
        }
        return texts;
    }
    // Ask at the end of a test: a leftover answer means an expected question never came. Also true
    // when nothing was queued.
    bool AllAnswered() const { return yesNo_.empty() && save_.empty(); }

private:
    std::vector<Shown> shown_;
    std::deque<bool> yesNo_;
    std::deque<SaveAnswer> save_;
};

}  // namespace ledgora::testing
