// Start-up of the companion tool: its window class, the window with its two buttons,
// and the message loop.
#include "common/library_search_win32.h"
#include "varkel/resources/resource.h"
#include "varkel/varkel_state_win32.h"

#include <cstring>

// Registers the window class, opens a fixed-size main window with one child button per kButtons
// entry, then pumps messages until the window is destroyed. Clicks reach CompanionWindowProc,
// which opens the input dialog or the Hijri date box. The globals here are shared with those
// handlers: StartDirectory anchors the report, settings and manual paths, and CompanionLocation
// keeps the last accepted inputs, so the dialog reopens with them.
char StartDirectory[kStartDirectorySize];
HINSTANCE ProgramInstance;
HWND MainWindow;
CompanionLocationRecord CompanionLocation = kBuiltInCompanionLocation;
CompanionDate CompanionReportDate = {2000, 1, 1};

static const char kWindowClassName[] = "VivadezAvizu";
static const char kWindowTitle[] = "VivadezAvizu";
static const char kAcceleratorTable[] = "VivadezAvizu";
static const int kWindowWidth = 640;    // pixels, at the screen's top left
static const int kWindowHeight = 480;

struct ButtonPlace {
    int id;
    const char* caption;
    int x, y, width, height;   // client pixels
};

static const ButtonPlace kButtons[] = {
    {IDC_CREATE_TIMES_BUTTON, "Create Praying times", 100, 100, 300, 30},
    {IDC_HIJRI_DATE_BUTTON, "Hijri Gregorian date", 100, 200, 300, 30},
};

static bool RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CompanionWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour index is passed plus one, so that index 0 is not taken for a null brush.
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
    // When the buffer is too small the call returns the size needed, not the length written; "."
    // then keeps file paths relative to the current directory.
    if (length == 0 || length >= (DWORD)kStartDirectorySize) lstrcpyA(StartDirectory, ".");

    MainWindow = CreateWindowExA(0, kWindowClassName, kWindowTitle, WS_OVERLAPPEDWINDOW, 0, 0,
                                 kWindowWidth, kWindowHeight, nullptr, nullptr, instance, nullptr);
    if (MainWindow == nullptr) {
        MessageBoxA(nullptr, "Could not create the window", nullptr, MB_OK);
        return 0;
    }
    for (const ButtonPlace& button : kButtons) {
        // For a child window the menu argument carries the control id, which comes back in
        // WM_COMMAND.
        CreateWindowExA(0, "BUTTON", button.caption, WS_CHILD | WS_VISIBLE, button.x, button.y,
                        button.width, button.height, MainWindow, (HMENU)(INT_PTR)button.id, instance,
                        nullptr);
    }
    ShowWindow(MainWindow, show);
    UpdateWindow(MainWindow);

    HACCEL accelerators = LoadAcceleratorsA(instance, kAcceleratorTable);   // the tool has none
    MSG message;
    // WM_QUIT gives 0 and an error gives -1, so both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // A translated accelerator has already been sent as a command, so dispatching it too would
        // handle the key twice.
        if (accelerators != nullptr && TranslateAcceleratorA(MainWindow, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}
