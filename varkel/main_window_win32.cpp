// The window procedure of "VivadezAvizu": the icon, the name and a line of what the
// tool does, drawn above its two buttons.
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
static const int kNameTop = 50;
static const int kLineTop = 78;
static const int kTextHeight = 20;
static const char kProgramName[] = "Varkel";
static const char kWhatItDoes[] = "A month of prayer times with the Qiblah, and today's Hijri date.";

// The icon, the program's name and what it does, centred above the buttons.
static LRESULT OnPaint(HWND window, WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HICON icon = (HICON)LoadImageA(ProgramInstance, "IDI_APPICON", IMAGE_ICON, kIconSize, kIconSize, 0);
    if (icon != nullptr) {
        DrawIconEx(dc, (kClientWidth - kIconSize) / 2, kIconTop, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA bold;
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    bold.lfHeight = bold.lfHeight * 3 / 2;
    HFONT nameFont = CreateFontIndirectA(&bold);
    if (nameFont != nullptr) SelectObject(dc, nameFont);
    RECT name = {0, kNameTop, kClientWidth, kNameTop + kTextHeight + 4};
    DrawTextA(dc, kProgramName, -1, &name, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    if (nameFont != nullptr) DeleteObject(nameFont);
    RECT line = {0, kLineTop, kClientWidth, kLineTop + kTextHeight};
    DrawTextA(dc, kWhatItDoes, -1, &line, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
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
