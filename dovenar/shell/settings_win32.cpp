#include "common/messages.h"
#include "dovenar/shell/data_path.h"
#include "common/ui_text_win32.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/settings_merge.h"
#include "dovenar/shell/shell_state_win32.h"

#include <stdio.h>

// The settings as this copy of the program last read or wrote them: what its user has
// changed since is what a save writes (see settings_merge.h).
static StoredSettings SavedSettings;

static StoredSettings CurrentSettings()
{
    StoredSettings current;
    current.location = CurrentLocation;
    current.block = CurrentSettingsBlock;
    return current;
}

void StartLanguageOfSettings()
{
    char path[kShellPathSize];
    Location location;
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        ReadSettingsWithBlock(path, &location, &block);
    StartUserLanguage(block.language, block.westernDigits);
}

void LoadSettings()
{
    char path[kShellPathSize];
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        ReadSettingsWithBlock(path, &CurrentLocation, &CurrentSettingsBlock);
    SavedSettings = CurrentSettings();
}

SafeFileStatus SaveSettings()
{
    char path[kShellPathSize];
    if (!FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName)) return kSafeFileFailed;
    return SaveChangedSettings(path, CurrentSettings(), &SavedSettings);
}

void SaveSettingsAtClose(HWND owner)
{
    SafeFileStatus status = SaveSettings();
    if (status == kSafeFileWritten) return;
    char message[2 * kShellPathSize + 200];
    snprintf(message, sizeof message, Tr("The settings could not be saved in %s\\%s: %s."), ProgramDirectory,
             kSettingsFileName, SafeFileStatusText(status));
    ShowMessageUtf8(owner, message, ProductName, MB_OK | MB_ICONWARNING);
}
