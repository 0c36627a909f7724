// Procedures of the six pages under the main window's tabs. Conventions of every page:
// PlacePage first on WM_INITDIALOG; WM_CLOSE posts WM_COMMAND IDCANCEL to the page;
// IDCANCEL does nothing and returns 1; messages a page does not handle return 0. A page
// the main window keeps (hidden while another tab is shown) gets kPageShownAgainMessage
// before it is shown again, and shows what has changed meanwhile.
#ifndef DOVENAR_SHELL_PAGES_WIN32_H
#define DOVENAR_SHELL_PAGES_WIN32_H

#include <windows.h>

static const UINT kPageShownAgainMessage = WM_APP + 20;

INT_PTR CALLBACK OptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CalendarPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AuthorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TodayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

#endif
