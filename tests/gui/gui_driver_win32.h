// Driving the real programs from outside, as a user would: start a program in a program
// directory of its own, find its windows and controls, choose tabs, type, click, read
// back, capture pixels and close it. Every call works across processes (same prefix).
#ifndef DOVENAR_TESTS_GUI_DRIVER_WIN32_H
#define DOVENAR_TESTS_GUI_DRIVER_WIN32_H

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

const DWORD kWindowTimeoutMs = 10000;  // generous: a loaded machine runs many tests at once

// ---- Directories and files -------------------------------------------------------
// The build tree as Windows sees it, e.g. "Z:\work\main\build\win32".
const char* BuildDirectory();

// A fresh empty directory for the running case: <build>\gui-work\<exe>\<case>\<name>.
// Returns false (and reports) when it cannot be made.
bool MakeFreshDirectory(const char* name, char* path /* MAX_PATH */);

// Copies "<program>.exe" and the data files that the build puts beside it (panim.dat,
// ptdata.txt, manual.html, ...) into directory: an installation as the installer makes it.
bool InstallProgram(const char* program, const char* directory);

bool JoinPath(char* out /* MAX_PATH */, const char* directory, const char* name);
bool FileExists(const char* path);
// Whole file into bytes; false when it cannot be read.
bool ReadFileBytes(const char* path, std::vector<unsigned char>* bytes);
bool WriteFileBytes(const char* path, const void* data, std::size_t size);
// DIRECTORY\NAME.
std::string PathIn(const char* directory, const char* name);
// The bytes of DIRECTORY\NAME as text, or "<missing>" when it cannot be read.
std::string FileText(const char* directory, const char* name);
// Writes the text as DIRECTORY\NAME's bytes.
bool WriteText(const char* directory, const char* name, const std::string& text);

// Runs a command line (e.g. "reg.exe add ...") and waits for it; returns its exit code,
// or -1 when it could not be started or did not end in time.
int RunCommand(const char* commandLine, DWORD timeoutMs = 30000);

// ---- The Linux side -------------------------------------------------------------------
// Wine runs Unix programs too; tests use the shell for what Windows cannot ask of the
// host (a directory that even root cannot write into, a small disk of its own).

// The host's path of a Windows path ("Z:\\work\\x" -> "/work/x"); empty when unknown.
std::string UnixPath(const char* windowsPath);

// Runs a shell script on the host and returns what it wrote on its standard output and
// error. `workDirectory` (a Windows path) holds the answer file for the moment.
std::string RunShell(const std::string& script, const char* workDirectory);

// ---- Clock -------------------------------------------------------------------------
// Sets the wall clock that programs started from now on will see: local time of the
// test's TZ. The clock runs on from there. Without a call, a program sees the clock of
// the test (its "// clock:" line).
bool SetClockForNextStart(int year, int month, int day, int hour, int minute, int second);

// ---- Programs ----------------------------------------------------------------------
struct TestProgram {
    PROCESS_INFORMATION process;
    HWND window;                  // its main window once shown
    char directory[MAX_PATH];     // the program directory it was installed into
};

// Starts exePath with workingDirectory as its current directory and waits for its top
// window of the given class and caption (NULL: any). Moves it to the test's screen slot.
bool StartProgram(TestProgram* program, const char* exePath, const char* workingDirectory,
                  const char* windowClass, const char* caption);

// The usual start: a fresh directory "program", dovenar installed into it, started there;
// waits for the main window "Dovenar".
bool StartDovenar(TestProgram* program);
// The same for the companion: varkel installed into a fresh "program", started in
// startDirectory (null: there); waits for its window "VivadezAvizu".
bool StartVarkel(TestProgram* program, const char* startDirectory = nullptr);

// Posts WM_CLOSE to the main window and waits for the process to end.
bool CloseProgram(TestProgram* program, DWORD* exitCode = nullptr);

// Starts a native (Linux) program from its command line. Wine gives no handle to wait
// on for such a process, so the caller waits for the file it writes (the tool writes
// it whole under a temporary name and renames it into place).
bool StartNative(char* line);

// The path (MAX_PATH bytes) of the native dovenar-cli built beside this build; false,
// saying so, when it is not there.
bool NativeCli(char* path);
// Waits for the process to end by itself.
bool WaitForExit(TestProgram* program, DWORD timeoutMs, DWORD* exitCode = nullptr);
// Ends every program the running case started and left running; returns their number.
int EndStartedPrograms();

// Polls condition() every 10 ms until it holds or timeoutMs has passed.
template <typename Condition>
bool WaitFor(Condition condition, DWORD timeoutMs = kWindowTimeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(10);
    }
}

// ---- Windows and controls ------------------------------------------------------------
// A visible top-level window of the process with that class and caption (NULL: any).
HWND FindTopWindow(DWORD processId, const char* windowClass, const char* caption);
// The page shown under a tab control: its child dialog ("#32770"), or NULL.
HWND FindPage(HWND tabControl);
// The first descendant of parent with that control id, at any depth.
HWND FindControl(HWND parent, int id);

int GetClassNameOf(HWND window, char* name, int size);
// Text of a control of another process (WM_GETTEXT).
int GetText(HWND control, char* text, int size);
void SetText(HWND control, const char* text);  // WM_SETTEXT: no EN_CHANGE is faked
void Click(HWND button);       // BM_CLICK, waits for the click to be handled
void PostClick(HWND button);   // BM_CLICK posted: for a click that opens a modal box
void PostKey(HWND window, UINT virtualKey);  // WM_KEYDOWN and WM_KEYUP

// Tabs. SelectTab notifies the program (TCN_SELCHANGE) as a user's choice does.
int TabCount(HWND tabControl);
int SelectedTab(HWND tabControl);
void SelectTab(HWND tabControl, int index);  // TCM_SETCURFOCUS
bool GetTabText(TestProgram* program, HWND tabControl, int index, char* text, int size);
bool GetTabRect(TestProgram* program, HWND tabControl, int index, RECT* rect);
// A mouse click posted at the middle of the tab (do not mix with SelectTab in one case).
bool PostClickTab(TestProgram* program, HWND tabControl, int index);

// Message boxes: a "#32770" top window of the process with a text (static 0xFFFF).
HWND WaitForMessageBox(TestProgram* program, DWORD timeoutMs = kWindowTimeoutMs);
// A visible dialog or message box ("#32770") of the process owned by `owner`: the
// dialog a button of the main window opens, the box a dialog shows. NULL when none came.
HWND WaitForOwnedBox(TestProgram* program, HWND owner, DWORD timeoutMs = kWindowTimeoutMs);
int GetMessageBoxText(HWND box, char* text, int size);
void DismissMessageBox(HWND box, int button = IDOK);

// Combo boxes and list views.
int ComboCount(HWND combo);
bool GetComboText(HWND combo, int index, char* text, int size);
// Chooses an item as a user does, with exactly one CBN_SELENDOK to the program; returns
// once the program has had it (the list has closed).
void ChooseComboItem(HWND combo, int index);
int ListViewCount(HWND list);
bool GetListViewText(TestProgram* program, HWND list, int item, int subItem, char* text, int size);

// ---- Screen --------------------------------------------------------------------------
// The test's screen slot (0 to kScreenSlots-1) and its top-left corner. Windows of tests
// that run at the same time never overlap while they are in their slots.
const int kScreenSlots = 16;
int ScreenSlot();
POINT ScreenSlotOrigin();
// Moves the window to the test's slot and waits until it is there (false, reported, when
// it does not get there).
bool MoveToScreenSlot(HWND window);

struct Capture {
    int width;
    int height;
    std::vector<COLORREF> pixels;  // rows top down
};

// The window's pixels as they are on the screen (it must be uncovered).
bool CaptureWindow(HWND window, Capture* capture);
// The colour at (x, y) of the capture, relative to the window's top-left corner.
COLORREF PixelAt(const Capture& capture, int x, int y);
// Writes a PNG under <build>\screenshots\<name>.png.
bool SaveCapturePng(const Capture& capture, const char* name);
// CaptureWindow and SaveCapturePng in one.
bool SaveScreenshot(HWND window, const char* name);

#endif
