// Steps the companion's GUI tests share: its input dialog opened, a control's text and
// a check box's state read.
#ifndef DOVENAR_TESTS_GUI_COMPANION_DIALOG_STEPS_H
#define DOVENAR_TESTS_GUI_COMPANION_DIALOG_STEPS_H

#include "tests/gui/gui_driver_win32.h"

#include "varkel/resources/resource.h"

#include <cstring>
#include <string>

static const char kCompanionDialogCaption[] = "Varkel - Praying times";

// "Create Praying times" pressed: the input dialog, or null when none with its caption
// came.
inline HWND OpenCompanionDialog(TestProgram* program)
{
    PostClick(GetDlgItem(program->window, IDC_CREATE_TIMES_BUTTON));
    HWND dialog = WaitForOwnedBox(program, program->window);
    char caption[128] = "";
    if (dialog != nullptr) GetWindowTextA(dialog, caption, sizeof caption);
    return std::strcmp(caption, kCompanionDialogCaption) == 0 ? dialog : nullptr;
}

inline std::string ControlText(HWND window, int id)
{
    char text[512];
    GetText(GetDlgItem(window, id), text, sizeof text);
    return text;
}

inline bool BoxChecked(HWND dialog, int id)
{
    return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

#endif
