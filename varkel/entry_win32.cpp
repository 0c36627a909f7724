// Start-up of the companion tool: the place remembered from the last run, the language,
// its window class, the window with its name, its line and its two buttons, and the
// message loop.
#include "common/library_search_win32.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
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

static const wchar_t kWindowClassName[] = L"VivadezAvizu";
static const wchar_t kWindowTitle[] = L"Varkel";   // the program's name, in every language
static const wchar_t kAcceleratorTable[] = L"VivadezAvizu";
// A fixed-size window: it may be minimised, not maximised or resized.
static const DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct ControlPlace {
    int id;
    const wchar_t* kind;
    const char* text;          // English; shown translated
    DWORD style;
    int x, y, width, height;   // client pixels
};

static const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// The texts wrap in the line's width (a translation may take two lines).
static const DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX;
static const int kLabelMargin = 8;   // client pixels either side of the line

// Under the icon (main_window_win32.cpp) the name and the line of what the tool does,
// then the buttons, all centred.
static const ControlPlace kControls[] = {
    {IDC_PROGRAM_NAME, L"STATIC", "Varkel", kLabelStyle, 0, 50, kClientWidth, 24},
    {IDC_WHAT_IT_DOES, L"STATIC", N_("A month of prayer times with the Qiblah, and today's Hijri date."), kLabelStyle,
     kLabelMargin, 78, kClientWidth - 2 * kLabelMargin, 32},
    {IDC_CREATE_TIMES_BUTTON, L"BUTTON", N_("Create Praying times"), kButtonStyle, (kClientWidth - 240) / 2, 112, 240,
     30},
    {IDC_HIJRI_DATE_BUTTON, L"BUTTON", N_("Hijri Gregorian date"), kButtonStyle, (kClientWidth - 240) / 2, 152, 240,
     30},
};

// The program's name in the window's font, bold and half as large again.
static HFONT MakeNameFont(HFONT font)
{
    LOGFONTW bold;
    GetObjectW(font, sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    bold.lfHeight = bold.lfHeight * 3 / 2;
    return CreateFontIndirectW(&bold);
}

static void CreateControls(HWND window, HINSTANCE instance)
{
    HFONT font = LanguageFont();
    if (font == nullptr) font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    HFONT nameFont = MakeNameFont(font);   // lives as long as the window
    for (const ControlPlace& control : kControls) {
        // The name is the program's own, not translated.
        const char* text = control.id == IDC_PROGRAM_NAME ? control.text : Tr(control.text);
        HWND created = CreateWindowExW(0, control.kind, Utf8ToWide(text).data(), control.style, control.x, control.y,
                                       control.width, control.height, window, (HMENU)(INT_PTR)control.id, instance,
                                       nullptr);
        HFONT shown = control.id == IDC_PROGRAM_NAME && nameFont != nullptr ? nameFont : font;
        SendMessageW(created, WM_SETFONT, (WPARAM)shown, FALSE);
    }
}

static bool RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSW windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CompanionWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"IDI_APPICON");
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));   // IDC_ARROW
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClassName;
    return RegisterClassW(&windowClass) != 0;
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
    StartCompanionLanguage();
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRect(&frame, kWindowStyle, FALSE);
    MainWindow = CreateWindowExW(0, kWindowClassName, kWindowTitle, kWindowStyle, 0, 0, frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (MainWindow == nullptr) {
        CompanionMessageBox(nullptr, Tr("Could not create the window"), "Varkel", MB_OK | MB_ICONERROR);
        return 0;
    }
    CreateControls(MainWindow, instance);
    ShowWindow(MainWindow, show);
    UpdateWindow(MainWindow);

    HACCEL accelerators = LoadAcceleratorsW(instance, kAcceleratorTable);   // the tool has none
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (accelerators != nullptr && TranslateAcceleratorW(MainWindow, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}
