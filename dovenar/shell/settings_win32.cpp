#include "dovenar/shell/data_path.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/shell_state_win32.h"

void LoadSettings()
{
    char path[kShellPathSize];
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        ReadSettingsWithBlock(path, &CurrentLocation, &CurrentSettingsBlock);
}

void SaveSettings()
{
    char path[kShellPathSize];
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        WriteSettingsWithBlock(path, CurrentLocation, CurrentSettingsBlock);
}
