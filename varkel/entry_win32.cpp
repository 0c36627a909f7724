// Start-up of the companion tool: the place remembered from the last run, its window
// class, the window with its two buttons, and the message loop.
#include "common/library_search_win32.h"
#include "varkel/companion_memory.h"
#include "varkel/resources/resource.h"
#include "varkel/varkel_state_win32.h"

#include <cstring>

char StartDirectory[kStartDirectorySize];
HINSTANCE ProgramInstance;
HWND MainWindow;
CompanionLocationRecord CompanionLocation = kBuiltInCompanionLocation;
char CompanionZoneName[64];
CompanionDate CompanionReportDate = {2000, 1, 1};

static const char kWindowClassName[] = "VivadezAvizu";
static const char kWindowTitle[] = "Varkel";
static const char kAcceleratorTable[] = "VivadezAvizu";
// A fixed-size window: it may be minimised, not maximised or resized.
static const DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct ButtonPlace {
    int id;
    const char* caption;
    int x, y, width, height;   // client pixels
};

// Centred under the icon, the name and the line of what the tool does (main_window_win32.cpp).
static const ButtonPlace kButtons[] = {
    {IDC_CREATE_TIMES_BUTTON, "Create Praying times", (kClientWidth - 240) / 2, 112, 240, 30},
    {IDC_HIJRI_DATE_BUTTON, "Hijri Gregorian date", (kClientWidth - 240) / 2, 152, 240, 30},
};

static bool RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CompanionWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "IDI_APPICON");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClassName;
    return RegisterClassA(&windowClass) != 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    RestrictLibrarySearch();
    ProgramInstance = instance;
    if (previous == nullptr && !RegisterWindowClass(instance)) return 0;

    DWORD length = GetCurrentDirectoryA(kStartDirectorySize, StartDirectory);
    if (length == 0 || length >= (DWORD)kStartDirectorySize) lstrcpyA(StartDirectory, ".");
    char memory[kStartDirectorySize + 32];
    if (lstrlenA(StartDirectory) + 1 + lstrlenA(kCompanionMemoryFileName) < (int)sizeof memory) {
        lstrcpyA(memory, StartDirectory);
        if (memory[lstrlenA(memory) - 1] != '\\') lstrcatA(memory, "\\");
        lstrcatA(memory, kCompanionMemoryFileName);
        ReadCompanionMemoryFile(memory, &CompanionLocation, CompanionZoneName);
    }
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRect(&frame, kWindowStyle, FALSE);
    MainWindow = CreateWindowExA(0, kWindowClassName, kWindowTitle, kWindowStyle, 0, 0, frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (MainWindow == nullptr) {
        MessageBoxA(nullptr, "Could not create the window", nullptr, MB_OK);
        return 0;
    }
    for (const ButtonPlace& button : kButtons) {
        HWND created = CreateWindowExA(0, "BUTTON", button.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, button.x,
                                       button.y, button.width, button.height, MainWindow,
                                       (HMENU)(INT_PTR)button.id, instance, nullptr);
        SendMessageA(created, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
    }
    ShowWindow(MainWindow, show);
    UpdateWindow(MainWindow);

    HACCEL accelerators = LoadAcceleratorsA(instance, kAcceleratorTable);   // the tool has none
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (accelerators != nullptr && TranslateAcceleratorA(MainWindow, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}
