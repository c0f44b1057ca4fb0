// The per-user settings of the safety net: the undo history's bounds and the backups kept.
#pragma once

#include "store/backup_files.h"
#include "store/edit_history.h"

namespace ledgora {

class CLedgoraDoc;
class SettingsStore;

// Section "Settings": "UndoSteps" (1000; 0 keeps no history), "UndoMemoryMB" (256),
// "BackupCount" (10; 0 keeps no backups) and "RecoveryMinutes" (5; 0 writes no recovery copies). A
// value that is no whole number in its range falls back to the default.
struct SafetySettings {
    HistoryLimits history;
    int backupCount = kDefaultBackupCount;
    int recoveryMinutes = 5;
};

SafetySettings ReadSafetySettings(const SettingsStore& settings);
void ApplySafetySettings(const SafetySettings& settings, CLedgoraDoc& doc);

}  // namespace ledgora
