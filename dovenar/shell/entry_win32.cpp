// Start-up of the main program: where its data files live, its name, its window class,
// then the main window as a modal dialog, the program's only loop.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "common/library_search_win32.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/data_path.h"
#include "dovenar/shell/main_window_win32.h"
#include "dovenar/shell/shell_state_win32.h"

static const char kAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Dovenar";
static const char kAppPathsValue[] = "Path";
static const DWORD kAppPathsBufferSize = 512;  // bytes read of the value, whatever its type
static const char kReportFileName[] = "VivadezAvizu.txt";
static const char kTownListFileName[] = "ptdata.txt";
static const int kDialogWindowExtra = 30;      // DLGWINDOWEXTRA: what a dialog window needs

// Copies the App Paths "Path" value of the program into directory (kShellPathSize bytes).
// Returns false when there is none, or when it is too long to be a directory of the
// program (it is then not used at all rather than cut).
static bool FindProgramDirectory(char* directory)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char value[kAppPathsBufferSize + 1];
    DWORD size = kAppPathsBufferSize;
    LONG status = RegQueryValueExA(key, kAppPathsValue, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return false;
    value[size < kAppPathsBufferSize ? size : kAppPathsBufferSize] = '\0';  // a value may lack its NUL
    std::size_t length = std::strlen(value);
    if (length >= static_cast<std::size_t>(kShellPathSize)) return false;
    std::memcpy(directory, value, length + 1);
    return true;
}

static void FindDataFiles()
{
    if (!FindProgramDirectory(ProgramDirectory)) {
        DWORD length = GetCurrentDirectoryA(kShellPathSize, ProgramDirectory);
        if (length == 0 || length >= static_cast<DWORD>(kShellPathSize)) lstrcpyA(ProgramDirectory, ".");
    }
    FormatDataFilePath(ReportPath, sizeof ReportPath, ProgramDirectory, kReportFileName);
    FormatDataFilePath(TownListPath, sizeof TownListPath, ProgramDirectory, kTownListFileName);
}

static ATOM RegisterMainWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = kDialogWindowExtra;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "IDI_APPICON");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = ProductName;
    return RegisterClassA(&windowClass);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    RestrictLibrarySearch();
    SetDefaultLocation(&CurrentLocation);
    SetDefaultSettingsBlock(&CurrentSettingsBlock);
    FindDataFiles();
    ProductName[0] = '\0';
    LoadStringA(instance, IDS_PRODUCT_NAME, ProductName, kProductNameSize);
    InitCommonControls();
    if (!RegisterMainWindowClass(instance) && !RegisterMainWindowClass(instance)) return 0;
    // The class procedure handles the dialog's messages itself.
    StartLanguageOfSettings();
    DialogBoxParamW(instance, L"IDD_PT", nullptr, MainDialogProc, 0);
    return 0;
}
