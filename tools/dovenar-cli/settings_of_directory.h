// The settings file "varkel.cfg" of the current directory, for the commands that use its
// place when none is given (report, today, next).
#pragma once

#include "common/settings_block.h"
#include "dovenar/shell/location.h"

// Reads the file into *location and *block (a missing file leaves them as they are). A
// folder, device or pipe in its place is not read (nor waited on): "dovenar-cli COMMAND:
// varkel.cfg is not a plain file ..." on stderr, and false.
bool ReadSettingsOfDirectory(const char* command, Location* location, SettingsBlock* block);
