// The companion's language: the one chosen in the main program (its settings file's
// block, read only, never written), else Windows' user interface language.
#include "common/settings_block_file.h"
#include "common/messages.h"
#include "common/shipped_files_win32.h"
#include "common/ui_text_win32.h"
#include "varkel/varkel_state_win32.h"

#include <cstdio>
#include <cstring>

// The main program's settings file, whose block holds the language chosen there.
static const char kMainSettingsFileName[] = "varkel.cfg";

static bool ReadMainSettingsIn(const char* directory, SettingsBlock* block)
{
    char path[kStartDirectorySize + 32];
    int written = std::snprintf(path, sizeof path, "%s\\%s", directory, kMainSettingsFileName);
    return written > 0 && written < (int)sizeof path && ReadSettingsBlockOfFile(path, block);
}

void StartCompanionLanguage()
{
    // The main program keeps its file where the companion starts (an installation starts
    // both in the data directory), else beside the programs.
    SettingsBlock block;
    char program[MAX_PATH];
    if (!ReadMainSettingsIn(StartDirectory, &block) &&
        !(ProgramFileFolder(program, sizeof program) && ReadMainSettingsIn(program, &block)))
        SetDefaultSettingsBlock(&block);
    StartUserLanguage(block.language, block.westernDigits);
}
