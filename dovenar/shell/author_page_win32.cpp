// The author page: what Dovenar is, the parts of the suite, and two buttons that open
// the pages shipped beside the program (the manual, how the times are computed) in a
// web browser.
#include "dovenar/resources/resource.h"
#include "dovenar/shell/file_url.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <commctrl.h>
#include <shellapi.h>

static const int kColumnWidthPixels = 540;
static const int kIconSide = 16;           // small images of the list, pixels
static const int kRowTextLength = 191;     // longest text of a row, characters

// The parts of the suite, one row each (a longer text would not compile).
static const char kSuiteParts[][kRowTextLength + 1] = {
    "dovenar.exe - free software - prayer times, Hijri calendar, prayer animation",
    "varkel.exe - free software - companion tool: prayer times, Qiblah, Hijri date",
    "dovenar-cli - free software - the main program's times and reports, command line",
    "varkel-cli - free software - the companion tool's times and Qiblah, command line",
    "VivadezAvizu.txt - the monthly report, shown on the Praying times view page",
    "ptdata.txt - the town list: name;latitude;longitude; one town a line",
    "varkel.cfg - the settings file: the place in use, kept between runs",
    "panim.dat - the animation data: the pictures of the praying figure",
    "dovenar-1.10-setup.exe - the installer of both programs and their files",
};

// The pages the buttons open, beside the program.
static const char kManualFile[] = "manual.html";
static const char kTimesPageFile[] = "prayer-times.html";
static const char* const kBrowsers[] = {"Iexplore.exe", "Netscape.exe"};
static const int kShellExecuteFailure = 32;   // ShellExecute results up to this are errors
static const int kUrlSize = 3 * MAX_PATH + 64;

static void FillSuiteList(HWND list)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    column.cx = kColumnWidthPixels;
    column.pszText = const_cast<char*>("Other Author softwares");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));

    HIMAGELIST images = ImageList_Create(kIconSide, kIconSide, ILC_MASK | ILC_COLOR4, 0, 0);
    if (images == nullptr) {
        MessageBoxA(MainWindow, "Can't create image list", "", MB_OK | MB_ICONERROR);
        return;
    }
    HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "IDI_APPICON",
                                               IMAGE_ICON, kIconSide, kIconSide, 0));
    ImageList_ReplaceIcon(images, -1, icon);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    if (icon != nullptr) DestroyIcon(icon);

    for (int row = 0; row < (int)(sizeof kSuiteParts / sizeof kSuiteParts[0]); ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = row;
        item.iImage = 0;
        item.pszText = const_cast<char*>(kSuiteParts[row]);
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    FillSuiteList(GetDlgItem(page, IDC_SUITE_LIST));
    return 1;
}

// Opens a shipped page in the first browser that starts; then the page ends and the
// main window steps aside for the browser.
static void OpenShippedPage(HWND page, const char* fileName)
{
    // The address is percent-encoded: it has no blank or quote, so the browser gets it
    // as one argument whatever the program directory is called.
    char url[kUrlSize];
    if (MakeFileUrl(ProgramDirectory, fileName, url, sizeof url)) {
        for (const char* browser : kBrowsers) {
            HINSTANCE started = ShellExecuteA(MainWindow, "open", browser, url, ProgramDirectory,
                                              SW_SHOWNORMAL);
            if (reinterpret_cast<INT_PTR>(started) > kShellExecuteFailure) {
                EndDialog(page, 0);
                ShowWindow(MainWindow, SW_MINIMIZE);
                return;
            }
        }
    }
    MessageBoxA(page, "Error while opening Netscape.exe or Iexplore.exe", "", MB_OK);
}

static LRESULT OnManual(HWND page, WORD, HWND)
{
    OpenShippedPage(page, kManualFile);
    return 1;
}

static LRESULT OnTimesPage(HWND page, WORD, HWND)
{
    OpenShippedPage(page, kTimesPageFile);
    return 1;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_MANUAL_BUTTON, OnManual},
    {IDC_TIMES_PAGE_BUTTON, OnTimesPage},
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK AuthorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
