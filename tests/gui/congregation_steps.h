// The step the GUI tests of the congregation times share: the options page's
// "Congregation..." dialog opened, its boxes filled and OK pressed.
#ifndef DOVENAR_TESTS_GUI_CONGREGATION_STEPS_H
#define DOVENAR_TESTS_GUI_CONGREGATION_STEPS_H

#include "tests/gui/gui_driver_win32.h"

#include "dovenar/resources/resource.h"

// boxes: the rules of fajr, dhuhr, asr, maghrib and isha ("" for none); the options page
// must be the one shown; mosque, when given, the mosque's name for the printed timetable.
// True once the dialog has taken them and closed.
inline bool SetCongregationTimes(TestProgram* program, const char* const boxes[5], const char* jumuah,
                                 const char* mosque = nullptr)
{
    HWND options = FindPage(GetDlgItem(program->window, IDC_TAB));
    if (options == nullptr || GetDlgItem(options, IDC_CONGREGATION) == nullptr) return false;
    PostClick(GetDlgItem(options, IDC_CONGREGATION));
    HWND dialog = nullptr;
    if (!WaitFor([&] {
            return (dialog = FindTopWindow(program->process.dwProcessId, "#32770", "Congregation times")) != nullptr;
        }))
        return false;
    for (int i = 0; i < 5; ++i) SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + i), boxes[i]);
    SetText(GetDlgItem(dialog, IDC_JUMUAH_TIMES), jumuah);
    if (mosque != nullptr) SetText(GetDlgItem(dialog, IDC_MOSQUE_NAME), mosque);
    PostClick(GetDlgItem(dialog, IDOK));
    return WaitFor([&] { return !IsWindow(dialog); });
}

#endif
