// Keeping the file a save is about to replace, as a copy beside it.
#include "store/original_copy.h"

#include <filesystem>
#include <system_error>

namespace ledgora {
namespace {

namespace fs = std::filesystem;

// Copies a file to a time-stamped name beside it, trying the plain name first and then -1 to -99
// until one is free. The clock is read once, so each try shares the same stamp.
constexpr int kMaxNumbers = 100;

}  // namespace

std::string OriginalCopyPath(const std::string& path, std::time_t when, int number) {
    fs::path file(path);
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = file.stem().string() + "." + stamp;
    if (number > 0) {
        name += "-" + std::to_string(number);
    }
    name += file.extension().string() + ".bak";
    return (file.parent_path() / name).string();
}

std::optional<std::string> KeepOriginalCopy(const std::string& path) {
    std::time_t now = std::time(nullptr);
    for (int number = 0; number < kMaxNumbers; ++number) {
        std::string copy = OriginalCopyPath(path, now, number);
        std::error_code error;
        // With copy_options::none an existing target is an error instead of being overwritten, so
        // an earlier copy survives; only that error moves on to the next number.
        if (fs::copy_file(path, copy, fs::copy_options::none, error)) {
            return copy;
        }
        if (error != std::errc::file_exists) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace ledgora
