// The main window: a modal dialog (template "IDD_PT") of its own window class, holding
// the tab control with the five pages.
#ifndef DOVENAR_SHELL_MAIN_WINDOW_WIN32_H
#define DOVENAR_SHELL_MAIN_WINDOW_WIN32_H

#include <windows.h>

extern const char kMainWindowTemplate[];  // "IDD_PT"

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
