// The per-user settings store over QSettings.
#pragma once

#include <QSettings>

#include "platform/settings_store.h"

namespace ledgora {

class QtSettingsStore : public SettingsStore {
public:
    // The program's store: organisation kazetoko, application Ledgora, INI format.
    QtSettingsStore();

    std::optional<std::string> GetString(const std::string& section,
                                         const std::string& key) const override;
    void SetString(const std::string& section, const std::string& key,
                   const std::string& value) override;
    void Remove(const std::string& section, const std::string& key) override;
    // Writes pending changes to the file.
    void Sync() { settings_.sync(); }

private:
    QSettings settings_;
};

}  // namespace ledgora
