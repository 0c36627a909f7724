// The calculation convention on the options page: the "Method" and "Asr" boxes and the
// "More..." dialog (high-latitude rule, minute adjustments, elevation). Every choice goes
// straight into CurrentSettingsBlock, which the settings file keeps.
#ifndef DOVENAR_SHELL_CONVENTION_CONTROLS_WIN32_H
#define DOVENAR_SHELL_CONVENTION_CONTROLS_WIN32_H

#include <windows.h>

#include "engine/convention_times.h"

// Fills the Method and Asr boxes of the page and selects the saved choice.
void FillConventionBoxes(HWND page);

// WM_COMMAND handlers of the page's boxes and button.
LRESULT OnMethodBox(HWND page, WORD notifyCode, HWND control);
LRESULT OnAsrBox(HWND page, WORD notifyCode, HWND control);
LRESULT OnConventionMore(HWND page, WORD notifyCode, HWND control);

// The convention that "Create Praying Times" uses.
void CurrentConventionChoice(ConventionChoice* choice);

#endif
