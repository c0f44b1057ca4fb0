// The recent-file list and its entries in the settings store.
#include "shell/recent_file_list.h"

#include <algorithm>

#include "platform/settings_store.h"

namespace ledgora {
namespace {

std::string EntryKey(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

}  // namespace

RecentFileList::RecentFileList(SettingsStore& store) : store_(store) {
    for (std::size_t i = 0; i < kSize; ++i) {
        std::optional<std::string> path = store_.GetString(kRecentSection, EntryKey(i));
        if (path && !path->empty()) {
            paths_.push_back(*path);
        }
    }
}

void RecentFileList::Add(const std::string& path) {
    std::erase(paths_, path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kSize) {
        paths_.resize(kSize);
    }
    Save();
}

void RecentFileList::Remove(const std::string& path) {
    if (std::erase(paths_, path) > 0) {
        Save();
    }
}

// Writes the entries in order and removes the keys beyond them.
void RecentFileList::Save() {
    for (std::size_t i = 0; i < kSize; ++i) {
        if (i < paths_.size()) {
            store_.SetString(kRecentSection, EntryKey(i), paths_[i]);
        } else {
            store_.Remove(kRecentSection, EntryKey(i));
        }
    }
}

}  // namespace ledgora
