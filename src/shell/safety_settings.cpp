// Reading the safety net's settings, range-checked, and giving them to a document.
#include "shell/safety_settings.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/settings_store.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

// Reads the numeric limits from one section of the settings store and hands them to a document.
// Each value is checked on its own, so one bad entry does not affect the others.
constexpr const char* kSection = "Settings";

int ReadNumber(const SettingsStore& settings, const char* key, int low, int high, int fallback) {
    std::optional<std::string> text = settings.GetString(kSection, key);
    if (!text) {
        return fallback;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "10" is taken, while "10x", " 10" and an empty text
    // give the fallback.
    if (text->empty() || error != std::errc() || end != text->data() + text->size() ||
        value < low || value > high) {
        return fallback;
    }
    return value;
}

}  // namespace

SafetySettings ReadSafetySettings(const SettingsStore& settings) {
    SafetySettings read;
    HistoryLimits defaults;
    read.history.maxSteps = ReadNumber(settings, "UndoSteps", 0, 100000, defaults.maxSteps);
    int megabytes =
        ReadNumber(settings, "UndoMemoryMB", 1, 65536, static_cast<int>(defaults.maxBytes >> 20));
    // Widened before the shift, because 65536 MB is 2^36 bytes and would overflow an int. 256
    // becomes 268435456.
    read.history.maxBytes = static_cast<std::size_t>(megabytes) << 20;
    read.backupCount = ReadNumber(settings, "BackupCount", 0, 1000, kDefaultBackupCount);
    read.recoveryMinutes = ReadNumber(settings, "RecoveryMinutes", 0, 1440, read.recoveryMinutes);
    return read;
}

// The recovery interval is not passed on here; it stays in the settings for the caller.
void ApplySafetySettings(const SafetySettings& settings, CLedgoraDoc& doc) {
    doc.History().SetLimits(settings.history);
    doc.SetBackupCount(settings.backupCount);
}

}  // namespace ledgora
