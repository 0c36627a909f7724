// Handlers that every page shares (see pages_win32.h), for its dispatch tables.
#ifndef DOVENAR_SHELL_PAGE_CONVENTIONS_WIN32_H
#define DOVENAR_SHELL_PAGE_CONVENTIONS_WIN32_H

#include "common/dispatch_win32.h"

// WM_CLOSE: posts WM_COMMAND IDCANCEL to the page.
LRESULT OnPageClose(HWND page, WPARAM wParam, LPARAM lParam);
// WM_COMMAND IDCANCEL: nothing; returns 1.
LRESULT OnPageCancel(HWND page, WORD notifyCode, HWND control);

// A modal dialog's WM_CLOSE and IDCANCEL: the dialog ends with IDCANCEL, nothing kept.
LRESULT OnModalDialogClose(HWND dialog, WPARAM wParam, LPARAM lParam);
LRESULT OnModalDialogCancel(HWND dialog, WORD notifyCode, HWND control);

// A modal dialog procedure's body: the tables' result, FALSE for what they do not handle
// (the dialog manager's default then).
INT_PTR DispatchModalDialogMessage(const DispatchTables& tables, HWND dialog, UINT message, WPARAM wParam,
                                   LPARAM lParam);

// A page procedure's body: the tables' result, or 0 for what they do not handle.
INT_PTR DispatchPageMessage(const DispatchTables& tables, HWND page, UINT message, WPARAM wParam,
                            LPARAM lParam);

#endif
