// A copy of a data file kept beside it before a save replaces it, named from the file's name and
// the time so that copies sort by time: 帳簿.ldg → 帳簿.20270102-153012.ldg.bak.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace ledgora {

// The copy's path for the time; a number after the time tells copies of one second apart.
std::string OriginalCopyPath(const std::string& path, std::time_t when, int number = 0);

// Copies the file to a path of that form that does not exist yet; its path, or nothing when
// the file could not be copied.
std::optional<std::string> KeepOriginalCopy(const std::string& path);

}  // namespace ledgora
