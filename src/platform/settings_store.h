// Per-user settings of the program shell, by section and key (UTF-8 names and values).
#pragma once

#include <optional>
#include <string>

namespace ledgora {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> GetString(const std::string& section,
                                                 const std::string& key) const = 0;
    virtual void SetString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
    virtual void Remove(const std::string& section, const std::string& key) = 0;
};

}  // namespace ledgora
