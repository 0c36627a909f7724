#include "dovenar/shell/page_conventions_win32.h"

#include "dovenar/shell/shell_state_win32.h"

LRESULT OnPageClose(HWND page, WPARAM, LPARAM)
{
    PostMessageA(page, WM_COMMAND, IDCANCEL, 0);
    return 1;
}

LRESULT OnPageCancel(HWND, WORD, HWND) { return 1; }

INT_PTR DispatchPageMessage(const DispatchTables& tables, HWND page, UINT message, WPARAM wParam,
                            LPARAM lParam)
{
    // Holds a value only once DispatchByTables has returned true.
    LRESULT result;
    if (DispatchByTables(tables, page, message, wParam, lParam, &result)) return static_cast<INT_PTR>(result);
    return 0;
}

LRESULT OnModalDialogClose(HWND dialog, WPARAM, LPARAM)
{
    EndDialog(dialog, IDCANCEL);
    return 1;
}

LRESULT OnModalDialogCancel(HWND dialog, WORD, HWND)
{
    EndDialog(dialog, IDCANCEL);
    return 1;
}

INT_PTR DispatchModalDialogMessage(const DispatchTables& tables, HWND dialog, UINT message, WPARAM wParam,
                                   LPARAM lParam)
{
    LRESULT result = 0;
    if (!DispatchByTables(tables, dialog, message, wParam, lParam, &result)) return FALSE;
    return static_cast<INT_PTR>(result);
}
