// The window procedure of "VivadezAvizu": the icon drawn above the name, the line of
// what the tool does and the two buttons.
#include "common/dispatch_win32.h"
#include "varkel/resources/resource.h"
#include "varkel/varkel_state_win32.h"

static LRESULT OnDestroy(HWND, WPARAM, LPARAM)
{
    PostQuitMessage(0);
    return 0;
}

static const int kIconTop = 12;       // client pixels
static const int kIconSize = 32;

// The icon, centred above the name, the line and the buttons (entry_win32.cpp).
static LRESULT OnPaint(HWND window, WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HICON icon = (HICON)LoadImageW(ProgramInstance, L"IDI_APPICON", IMAGE_ICON, kIconSize, kIconSize, 0);
    if (icon != nullptr) {
        DrawIconEx(dc, (kClientWidth - kIconSize) / 2, kIconTop, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    EndPaint(window, &paint);
    return 0;
}

// The name and the line stand on the window's own colour.
static LRESULT OnLabelColours(HWND, WPARAM wParam, LPARAM)
{
    HDC dc = (HDC)wParam;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
}

static LRESULT OnClose(HWND window, WPARAM, LPARAM)
{
    DestroyWindow(window);
    return 0;
}

static LRESULT OnCreateTimes(HWND window, WORD, HWND)
{
    CompanionDialogBox(window, L"IDD_PTIMES", CompanionDialogProc);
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
    {WM_CTLCOLORSTATIC, OnLabelColours},
};

static const CommandHandler kCommands[] = {
    {IDC_CREATE_TIMES_BUTTON, OnCreateTimes},
    {IDC_HIJRI_DATE_BUTTON, OnHijriDate},
};

static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

LRESULT CALLBACK CompanionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled or not, every message also goes on to the default procedure, whose result
    // is the answer (for a window already destroyed by WM_CLOSE it does nothing); only
    // the labels' colours are the handler's answer.
    LRESULT result;
    bool handled = DispatchByTables(kTables, window, message, wParam, lParam, &result);
    if (handled && message == WM_CTLCOLORSTATIC) return result;
    return DefWindowProcW(window, message, wParam, lParam);
}
