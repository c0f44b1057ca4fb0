// In-memory clipboard and settings store for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/clipboard.h"
#include "platform/settings_store.h"

namespace ledgora::testing {

// Holds no text until something is set; a failure can be scripted for the next operation.
class MemoryClipboard : public Clipboard {
public:
    ClipboardFailure SetText(const std::string& text) override {
        ClipboardFailure failure = TakeFailure();
        if (failure == ClipboardFailure::None || failure == ClipboardFailure::Close) {
            text_ = text;
        }
        return failure;
    }
    ClipboardFailure GetText(std::optional<std::string>& text) override {
        ClipboardFailure failure = TakeFailure();
        text = failure == ClipboardFailure::Open ? std::nullopt : text_;
        return failure;
    }
    bool HasText() const override { return text_.has_value(); }

    // The text as the core put it, or nothing.
    const std::optional<std::string>& Text() const { return text_; }
    void Clear() { text_.reset(); }
    // The next SetText or GetText reports the failure (a failed close keeps the text set).
    void FailNext(ClipboardFailure failure) { failure_ = failure; }

private:
    ClipboardFailure TakeFailure() { return std::exchange(failure_, ClipboardFailure::None); }

    std::optional<std::string> text_;
    ClipboardFailure failure_ = ClipboardFailure::None;
};

class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> GetString(const std::string& section,
                                         const std::string& key) const override {
        auto found = values_.find({section, key});
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void SetString(const std::string& section, const std::string& key,
                   const std::string& value) override {
        values_[{section, key}] = value;
    }
    void Remove(const std::string& section, const std::string& key) override {
        values_.erase({section, key});
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace ledgora::testing
