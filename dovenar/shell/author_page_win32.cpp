// The author page: what Dovenar is, the parts of the suite, and two buttons that open
// the pages installed with the program (the manual, how the times are computed) in the
// user's web browser.
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "common/shipped_files_win32.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/data_path.h"
#include "common/file_url.h"
#include "common/messages.h"
#include "dovenar/shell/manual_page.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string.h>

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

// The pages the buttons open: installed with the program, in its own folder (which users
// may not change), never in the data directory, which every user may write to.
static const char kTimesPageFile[] = "prayer-times.html";
// Where no program is registered for web pages, a browser registered by its full path
// under App Paths; a browser is never started by its bare name, which Windows would
// first look for in the current directory.
static const char kAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
static const char* const kBrowsers[] = {"IEXPLORE.EXE", "Netscape.exe"};
static const int kUrlSize = 3 * MAX_PATH + 64;

static void FillSuiteList(HWND list)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    column.cx = kColumnWidthPixels;
    column.pszText = const_cast<char*>("Parts of the Dovenar suite");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));

    HIMAGELIST images = ImageList_Create(kIconSide, kIconSide, ILC_MASK | ILC_COLOR4, 0, 0);
    if (images == nullptr) {
        ShowMessageUtf8(MainWindow, Tr("Cannot create the list's icons"), "", MB_OK | MB_ICONERROR);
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

static bool IsFullPath(const char* path)
{
    bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
                 path[2] == '\\';
    return drive || (path[0] == '\\' && path[1] == '\\');
}

// The full path of a browser registered under App Paths (its default value), without
// the quotes some installers put around it.
static bool FindRegisteredBrowser(const char* name, char* path, DWORD size)
{
    char keyName[sizeof kAppPathsKey + 32];
    wsprintfA(keyName, "%s%s", kAppPathsKey, name);
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0, bytes = size - 1;
    LONG status = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(path), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    path[bytes < size ? bytes : size - 1] = '\0';
    if (path[0] == '"') {
        memmove(path, path + 1, strlen(path));
        char* quote = strchr(path, '"');
        if (quote != nullptr) *quote = '\0';
    }
    return IsFullPath(path);
}

static bool Started(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > kShellExecuteFailure; }

// Opens a page shipped with the program in the user's default browser (the program the
// system has for the document); where there is none, in a browser registered by its
// full path. The main window and the page stay as they are.
static void OpenShippedPage(HWND page, const char* fileName)
{
    char folder[MAX_PATH], document[MAX_PATH], url[kUrlSize], browser[MAX_PATH];
    if (ProgramFileFolder(folder, sizeof folder) &&
        FormatDataFilePath(document, sizeof document, folder, fileName)) {
        // Without a program for the document the system says nothing (no "Open with"
        // box): the page then tries the registered browsers.
        if (OpenWithDefaultProgram(MainWindow, document, folder) > kShellExecuteFailure) return;
        // The address is percent-encoded: it has no blank or quote, so the browser gets
        // it as one argument whatever the folder is called.
        if (MakeFileUrl(folder, fileName, url, sizeof url)) {
            for (const char* name : kBrowsers) {
                if (FindRegisteredBrowser(name, browser, sizeof browser) &&
                    Started(ShellExecuteA(MainWindow, "open", browser, url, folder, SW_SHOWNORMAL)))
                    return;
            }
        }
    }
    ShowMessageUtf8(page, Tr("Error while opening Netscape.exe or Iexplore.exe"), "", MB_OK);
}

// The manual's first page in the language in use, where the build made one; else the
// whole manual in English.
static LRESULT OnManual(HWND page, WORD, HWND)
{
    char name[MAX_PATH], folder[MAX_PATH], path[MAX_PATH];
    if (!ManualPageForLanguage(LanguageCode(), name, sizeof name) || !ProgramFileFolder(folder, sizeof folder) ||
        !FormatDataFilePath(path, sizeof path, folder, name) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        lstrcpynA(name, kEnglishManualPage, sizeof name);
    OpenShippedPage(page, name);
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
