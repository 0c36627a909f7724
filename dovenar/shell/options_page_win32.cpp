// The praying times calculation page: the place, the town list and the report.
// Empty for now: it only keeps the page conventions.
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnPageInitDialog},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK OptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
