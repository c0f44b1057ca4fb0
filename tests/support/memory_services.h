// In-memory clipboard and settings store for tests.
#pragma once

#include <map>
#include <utility>

#include "platform/clipboard.h"
#include "platform/settings_store.h"

namespace ledgora::testing {

class MemoryClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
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
