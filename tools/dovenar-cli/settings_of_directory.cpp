#include "tools/dovenar-cli/settings_of_directory.h"

#include "dovenar/shell/settings_file.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>

bool ReadSettingsOfDirectory(const char* command, Location* location, SettingsBlock* block)
{
    bool notPlain = false;
    ReadSettingsWithBlock(kSettingsFileName, location, block, &notPlain);
    if (!notPlain) return true;
    std::fprintf(stderr, "%s %s: %s is not a plain file (a folder, device or pipe), so it is not read\n",
                 kDovenarCliName, command, kSettingsFileName);
    return false;
}
