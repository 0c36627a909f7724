// A program folder whose user has already chosen a place: Sampletown, confirmed as
// theirs, so that the options page does not ask for the place nor propose the
// computer's zone and town, and reminders fire (what a fresh folder no longer does).
#ifndef DOVENAR_TESTS_GUI_CHOSEN_PLACE_H
#define DOVENAR_TESTS_GUI_CHOSEN_PLACE_H

#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/settings_bytes.h"

#include "common/settings_block.h"

#include <vector>

inline bool WriteChosenPlaceSettings(const char* directory)
{
    std::vector<unsigned char> bytes = SettingsBytes(45.49, 15.59, "Sampletown", 1);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    block.placeConfirmed = true;
    EncodeSettingsBlock(block, &bytes);
    char path[MAX_PATH];
    return JoinPath(path, directory, "varkel.cfg") && WriteFileBytes(path, bytes.data(), bytes.size());
}

inline bool StartDovenarWithPlaceChosen(TestProgram* program)
{
    char exe[MAX_PATH];
    return MakeFreshDirectory("program", program->directory) && InstallProgram("dovenar", program->directory) &&
           WriteChosenPlaceSettings(program->directory) && JoinPath(exe, program->directory, "dovenar.exe") &&
           StartProgram(program, exe, program->directory, "Dovenar", "Dovenar");
}

#endif
