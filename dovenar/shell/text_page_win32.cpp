// The praying times view page: the month's report file as it lies on disk, in the
// fixed-pitch font so that its columns line up.
#include "dovenar/resources/resource.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/report_view.h"
#include "dovenar/shell/shell_state_win32.h"

#include <stdlib.h>

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    HWND box = GetDlgItem(page, IDC_REPORT_TEXT);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
    PlacePage(page);

    // Read afresh on every visit: the report may have been made a moment ago, or in an
    // earlier run. No file, an empty one or an unreadable one leaves the box empty.
    bool cut = false;
    char* text = LoadReportText(ReportPath, kReportViewLimitBytes, &cut);
    if (text == nullptr) return 1;
    SetWindowTextA(box, text);
    free(text);
    return 0;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
