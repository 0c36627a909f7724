// Procedures of the six pages under the main window's tabs. Conventions of every page:
// PlacePage first on WM_INITDIALOG; WM_CLOSE posts WM_COMMAND IDCANCEL to the page;
// IDCANCEL does nothing and returns 1; messages a page does not handle return 0. A page
// the main window keeps (hidden while another tab is shown) gets kPageShownAgainMessage
// before it is shown again, and shows what has changed meanwhile.
#ifndef DOVENAR_SHELL_PAGES_WIN32_H
#define DOVENAR_SHELL_PAGES_WIN32_H

#include <windows.h>

static const UINT kPageShownAgainMessage = WM_APP + 20;
// Posted to the main window once the options page has put another language into the
// settings: every page is made again in it.
static const UINT kLanguageChosenMessage = WM_APP + 40;

// What was typed on the options page and not used yet (the place's boxes, the zone
// chooser's text), kept while the pages are made again, and put back into the new page.
void KeepOptionsPageTyping(HWND page);
void PutBackOptionsPageTyping(HWND page);

INT_PTR CALLBACK OptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CalendarPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AuthorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TodayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

#endif
