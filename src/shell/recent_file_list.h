// The recent-file list: ten paths, the most recent first, kept in the settings store.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

class SettingsStore;

class RecentFileList {
public:
    static constexpr std::size_t kSize = 10;

    // Reads "File1" … "File10" of "Recent File List"; empty entries are skipped.
    explicit RecentFileList(SettingsStore& store);

    const std::vector<std::string>& Paths() const { return paths_; }
    // Puts the path first, dropping an older entry of it and the oldest beyond ten.
    void Add(const std::string& path);
    void Remove(const std::string& path);

private:
    void Save();

    SettingsStore& store_;
    std::vector<std::string> paths_;
};

inline constexpr const char* kRecentSection = "Recent File List";

}  // namespace ledgora
