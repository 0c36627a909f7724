#include "dovenar/shell/data_path.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/shell_state_win32.h"

void LoadSettings()
{
    char path[kShellPathSize];
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        ReadSettingsFile(path, &CurrentLocation);
}

void SaveSettings()
{
    char path[kShellPathSize];
    if (FormatDataFilePath(path, sizeof path, ProgramDirectory, kSettingsFileName))
        WriteSettingsFile(path, CurrentLocation);
}
