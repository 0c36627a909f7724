// The window procedure of "VivadezAvizu": two buttons, nothing drawn.
#include "common/dispatch_win32.h"
#include "varkel/resources/resource.h"
#include "varkel/varkel_state_win32.h"

static LRESULT OnDestroy(HWND, WPARAM, LPARAM)
{
    PostQuitMessage(0);
    return 0;
}

static LRESULT OnPaint(HWND window, WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}

static LRESULT OnClose(HWND window, WPARAM, LPARAM)
{
    DestroyWindow(window);
    return 0;
}

static LRESULT OnCreateTimes(HWND window, WORD, HWND)
{
    DialogBoxParamA(ProgramInstance, "IDD_PTIMES", window, CompanionDialogProc, 0);
    return 0;
}

static LRESULT OnHijriDate(HWND window, WORD, HWND)
{
    ShowHijriDate(window);
    return 0;
}

static const MessageHandler kMessages[] = {
    {WM_DESTROY, OnDestroy},
    {WM_PAINT, OnPaint},
    {WM_CLOSE, OnClose},
};

static const CommandHandler kCommands[] = {
    {IDC_CREATE_TIMES_BUTTON, OnCreateTimes},
    {IDC_HIJRI_DATE_BUTTON, OnHijriDate},
};

static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

LRESULT CALLBACK CompanionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled or not, every message also goes on to the default procedure, whose result
    // is the answer (for a window already destroyed by WM_CLOSE it does nothing).
    LRESULT ignored;
    DispatchByTables(kTables, window, message, wParam, lParam, &ignored);
    return DefWindowProcA(window, message, wParam, lParam);
}
