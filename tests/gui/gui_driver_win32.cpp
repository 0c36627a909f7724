#include "tests/gui/gui_driver_win32.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/png_file.h"

// ---- Directories and files -------------------------------------------------------

const char* BuildDirectory()
{
    static char directory[MAX_PATH];
    if (!directory[0]) {
        // GUI_BUILD_DIR is the Unix path of the build; Wine shows the Unix root as Z:.
        std::snprintf(directory, sizeof directory, "Z:%s", GUI_BUILD_DIR);
        for (char* c = directory; *c; ++c)
            if (*c == '/') *c = '\\';
    }
    return directory;
}

bool JoinPath(char* out, const char* directory, const char* name)
{
    int length = std::snprintf(out, MAX_PATH, "%s\\%s", directory, name);
    return length > 0 && length < MAX_PATH;
}

static const char* DriverName()
{
    static char name[MAX_PATH];
    if (!name[0]) {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, sizeof path);
        const char* base = std::strrchr(path, '\\');
        lstrcpynA(name, base ? base + 1 : path, sizeof name);
        char* dot = std::strrchr(name, '.');
        if (dot) *dot = '\0';
    }
    return name;
}

static void RemoveTree(const char* directory)
{
    char pattern[MAX_PATH];
    if (!JoinPath(pattern, directory, "*")) return;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!std::strcmp(found.cFileName, ".") || !std::strcmp(found.cFileName, "..")) continue;
            char path[MAX_PATH];
            if (!JoinPath(path, directory, found.cFileName)) continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path);
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(directory);
}

static bool MakeDirectories(const char* path)
{
    char partial[MAX_PATH];
    lstrcpynA(partial, path, sizeof partial);
    for (char* c = partial + 3; *c; ++c) {  // past "Z:\"
        if (*c != '\\') continue;
        *c = '\0';
        CreateDirectoryA(partial, nullptr);
        *c = '\\';
    }
    return CreateDirectoryA(partial, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool MakeFreshDirectory(const char* name, char* path)
{
    int length = std::snprintf(path, MAX_PATH, "%s\\gui-work\\%s\\%s\\%s", BuildDirectory(), DriverName(),
                               CurrentGuiTestName(), name);
    if (length <= 0 || length >= MAX_PATH) return CHECK(!"work directory path fits MAX_PATH");
    RemoveTree(path);
    return CHECK(MakeDirectories(path));
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool ReadFileBytes(const char* path, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->insert(bytes->end(), buffer, buffer + got);
    std::fclose(file);
    return true;
}

bool WriteFileBytes(const char* path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// What the build leaves beside a program that an installation does not hold.
static bool IsBuildArtefact(const char* name, const char* exe)
{
    const char* dot = std::strrchr(name, '.');
    if (!dot) return true;
    if (!lstrcmpiA(dot, ".exe")) return lstrcmpiA(name, exe) != 0;
    return !lstrcmpiA(dot, ".cmake") || !lstrcmpiA(dot, ".a") || !lstrcmpiA(dot, ".ninja");
}

bool InstallProgram(const char* program, const char* directory)
{
    char built[MAX_PATH], pattern[MAX_PATH], exe[MAX_PATH];
    std::snprintf(built, sizeof built, "%s\\%s", BuildDirectory(), program);
    std::snprintf(exe, sizeof exe, "%s.exe", program);
    JoinPath(pattern, built, "*");
    bool programCopied = false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || IsBuildArtefact(found.cFileName, exe)) continue;
            char from[MAX_PATH], to[MAX_PATH];
            bool copied = JoinPath(from, built, found.cFileName) && JoinPath(to, directory, found.cFileName) &&
                          CopyFileA(from, to, FALSE);
            if (!copied) std::printf("  cannot copy %s to %s\n", found.cFileName, directory);
            if (copied && !lstrcmpiA(found.cFileName, exe)) programCopied = true;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    if (!programCopied) std::printf("  %s\\%s is not built\n", built, exe);
    return CHECK(programCopied);
}

int RunCommand(const char* commandLine, DWORD timeoutMs)
{
    char line[2048];
    lstrcpynA(line, commandLine, sizeof line);
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// ---- Clock -------------------------------------------------------------------------

// The preload library of the tests (clockshift/) takes the offset of the processes that
// start from now on from the file CLOCKSHIFT_FILE names.
static const long long kUnixEpochAsFileTime = 11644473600LL;  // seconds from 1601 to 1970
static const long long kFileTimeUnitsPerSecond = 10000000LL;

static long long FileTimeToUnixSeconds(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<long long>(value.QuadPart / kFileTimeUnitsPerSecond) - kUnixEpochAsFileTime;
}

bool SetClockForNextStart(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME local;
    std::memset(&local, 0, sizeof local);
    local.wYear = static_cast<WORD>(year);
    local.wMonth = static_cast<WORD>(month);
    local.wDay = static_cast<WORD>(day);
    local.wHour = static_cast<WORD>(hour);
    local.wMinute = static_cast<WORD>(minute);
    local.wSecond = static_cast<WORD>(second);
    SYSTEMTIME universal;
    FILETIME wanted, now;
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) || !SystemTimeToFileTime(&universal, &wanted))
        return CHECK(!"a valid local time for the clock");
    char unixPath[MAX_PATH], path[MAX_PATH], text[32];
    if (!GetEnvironmentVariableA("CLOCKSHIFT_FILE", unixPath, sizeof unixPath))
        return CHECK(!"the test runs with the clock library (CLOCKSHIFT_FILE)");
    std::snprintf(path, sizeof path, "Z:%s", unixPath);
    // This process keeps the offset it started with; the clock it shows now is shifted by it.
    static long long ownOffset = 0;
    static bool ownOffsetKnown = false;
    if (!ownOffsetKnown && GetEnvironmentVariableA("CLOCKSHIFT_OFFSET", text, sizeof text))
        ownOffset = std::strtoll(text, nullptr, 10);
    ownOffsetKnown = true;
    GetSystemTimeAsFileTime(&now);
    long long offset = ownOffset + FileTimeToUnixSeconds(wanted) - FileTimeToUnixSeconds(now);
    int length = std::snprintf(text, sizeof text, "%lld\n", offset);
    return CHECK(WriteFileBytes(path, text, length));
}

// ---- Programs ----------------------------------------------------------------------

static const int kMaxStartedPrograms = 32;
static PROCESS_INFORMATION StartedPrograms[kMaxStartedPrograms];
static int StartedCount;

static void ForgetProgram(HANDLE process)
{
    for (int i = 0; i < StartedCount; ++i) {
        if (StartedPrograms[i].hProcess != process) continue;
        StartedPrograms[i] = StartedPrograms[--StartedCount];
        return;
    }
}

bool StartProgram(TestProgram* program, const char* exePath, const char* workingDirectory,
                  const char* windowClass, const char* caption)
{
    std::memset(&program->process, 0, sizeof program->process);
    program->window = nullptr;
    char line[MAX_PATH + 4];
    std::snprintf(line, sizeof line, "\"%s\"", exePath);
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    DWORD startTick = GetTickCount();
    if (!CreateProcessA(exePath, line, nullptr, nullptr, FALSE, 0, nullptr, workingDirectory, &startup,
                        &program->process)) {
        std::printf("  cannot start %s (error %lu)\n", exePath, GetLastError());
        return CHECK(!"program started");
    }
    if (StartedCount < kMaxStartedPrograms) StartedPrograms[StartedCount++] = program->process;
    WaitForInputIdle(program->process.hProcess, kWindowTimeoutMs);
    DWORD id = program->process.dwProcessId;
    HANDLE process = program->process.hProcess;
    bool shown = WaitFor([&] {
        program->window = FindTopWindow(id, windowClass, caption);
        return program->window != nullptr || WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    });
    if (!shown || !program->window) return CHECK(!"program window shown");
    const char* name = std::strrchr(exePath, '\\');
    std::printf("  %s: window shown %lu ms after the start\n", name ? name + 1 : exePath, GetTickCount() - startTick);
    return MoveToScreenSlot(program->window);
}

bool StartDovenar(TestProgram* program)
{
    if (!MakeFreshDirectory("program", program->directory) || !InstallProgram("dovenar", program->directory))
        return false;
    char exe[MAX_PATH];
    JoinPath(exe, program->directory, "dovenar.exe");
    return StartProgram(program, exe, program->directory, "Dovenar", "Dovenar");
}

bool StartVarkel(TestProgram* program, const char* startDirectory)
{
    static const char kCompanionClass[] = "VivadezAvizu";
    if (!MakeFreshDirectory("program", program->directory) || !InstallProgram("varkel", program->directory))
        return false;
    char exe[MAX_PATH];
    JoinPath(exe, program->directory, "varkel.exe");
    return StartProgram(program, exe, startDirectory ? startDirectory : program->directory, kCompanionClass,
                        "Varkel");
}

bool WaitForExit(TestProgram* program, DWORD timeoutMs, DWORD* exitCode)
{
    HANDLE process = program->process.hProcess;
    if (!process) return false;
    if (WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    if (exitCode) *exitCode = code;
    ForgetProgram(process);
    CloseHandle(program->process.hThread);
    CloseHandle(process);
    std::memset(&program->process, 0, sizeof program->process);
    return true;
}

bool CloseProgram(TestProgram* program, DWORD* exitCode)
{
    if (!program->window) return false;
    PostMessageA(program->window, WM_CLOSE, 0, 0);
    return WaitForExit(program, kWindowTimeoutMs, exitCode);
}

int EndStartedPrograms()
{
    int running = 0;
    while (StartedCount > 0) {
        PROCESS_INFORMATION& started = StartedPrograms[--StartedCount];
        if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0) {
            ++running;
            TerminateProcess(started.hProcess, 1);
            WaitForSingleObject(started.hProcess, kWindowTimeoutMs);
        }
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
    return running;
}

// ---- Windows and controls ------------------------------------------------------------

int GetClassNameOf(HWND window, char* name, int size)
{
    name[0] = '\0';
    return GetClassNameA(window, name, size);
}

struct TopWindowSearch {
    DWORD processId;
    const char* windowClass;
    const char* caption;
    bool messageBox;
    HWND owner;          // NULL: owned by any window or none
    HWND found;
};

static BOOL CALLBACK MatchTopWindow(HWND window, LPARAM context)
{
    TopWindowSearch* search = reinterpret_cast<TopWindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    char text[256];
    if (search->windowClass) {
        GetClassNameOf(window, text, sizeof text);
        if (std::strcmp(text, search->windowClass) != 0) return TRUE;
    }
    if (search->caption) {
        GetWindowTextA(window, text, sizeof text);
        if (std::strcmp(text, search->caption) != 0) return TRUE;
    }
    if (search->messageBox && !GetDlgItem(window, 0xFFFF)) return TRUE;
    if (search->owner && GetWindow(window, GW_OWNER) != search->owner) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindTopWindow(DWORD processId, const char* windowClass, const char* caption)
{
    TopWindowSearch search = {processId, windowClass, caption, false, nullptr, nullptr};
    EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A page kept while another tab is shown is there too, hidden: the shown page is asked
// for, or else the newest (the first in the z-order), which a page still making itself
// is (it becomes visible only once made; a message box may come first).
HWND FindPage(HWND tabControl)
{
    HWND newest = FindWindowExA(tabControl, nullptr, "#32770", nullptr);
    for (HWND page = newest; page; page = FindWindowExA(tabControl, page, "#32770", nullptr))
        if (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) return page;
    return newest;
}

struct ControlSearch {
    int id;
    HWND found;
};

static BOOL CALLBACK MatchControl(HWND window, LPARAM context)
{
    ControlSearch* search = reinterpret_cast<ControlSearch*>(context);
    if (GetDlgCtrlID(window) != search->id) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindControl(HWND parent, int id)
{
    HWND direct = GetDlgItem(parent, id);
    if (direct) return direct;
    ControlSearch search = {id, nullptr};
    EnumChildWindows(parent, MatchControl, reinterpret_cast<LPARAM>(&search));  // all depths
    return search.found;
}

int GetText(HWND control, char* text, int size)
{
    text[0] = '\0';
    return static_cast<int>(SendMessageA(control, WM_GETTEXT, size, reinterpret_cast<LPARAM>(text)));
}

void SetText(HWND control, const char* text) { SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }
void PostClick(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void PostKey(HWND window, UINT virtualKey)
{
    UINT scan = MapVirtualKeyA(virtualKey, 0);
    PostMessageA(window, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageA(window, WM_KEYUP, virtualKey, 1 | (scan << 16) | 0xC0000000u);
}

// Memory in the other process for messages that carry pointers the system does not copy.
struct RemoteMemory {
    HANDLE process;
    char* address;
};

static bool AllocateRemote(TestProgram* program, SIZE_T size, RemoteMemory* memory)
{
    memory->process = program->process.hProcess;
    memory->address = static_cast<char*>(
        VirtualAllocEx(memory->process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    return memory->address != nullptr;
}

static void FreeRemote(RemoteMemory* memory) { VirtualFreeEx(memory->process, memory->address, 0, MEM_RELEASE); }

static bool WriteRemote(RemoteMemory* memory, SIZE_T offset, const void* data, SIZE_T size)
{
    return WriteProcessMemory(memory->process, memory->address + offset, data, size, nullptr) != 0;
}

static bool ReadRemote(RemoteMemory* memory, SIZE_T offset, void* data, SIZE_T size)
{
    return ReadProcessMemory(memory->process, memory->address + offset, data, size, nullptr) != 0;
}

static const SIZE_T kRemoteTextOffset = 512;  // the record first, its text buffer here
static const int kRemoteTextSize = 1024;

int TabCount(HWND tabControl) { return static_cast<int>(SendMessageA(tabControl, TCM_GETITEMCOUNT, 0, 0)); }
int SelectedTab(HWND tabControl) { return static_cast<int>(SendMessageA(tabControl, TCM_GETCURSEL, 0, 0)); }
void SelectTab(HWND tabControl, int index) { SendMessageA(tabControl, TCM_SETCURFOCUS, index, 0); }

bool GetTabText(TestProgram* program, HWND tabControl, int index, char* text, int size)
{
    text[0] = '\0';
    RemoteMemory memory;
    if (!AllocateRemote(program, kRemoteTextOffset + kRemoteTextSize, &memory)) return false;
    TCITEMA item;
    std::memset(&item, 0, sizeof item);
    item.mask = TCIF_TEXT;
    item.pszText = memory.address + kRemoteTextOffset;
    item.cchTextMax = kRemoteTextSize;
    bool ok = WriteRemote(&memory, 0, &item, sizeof item) &&
              SendMessageA(tabControl, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(memory.address)) &&
              ReadRemote(&memory, kRemoteTextOffset, text, size);
    text[size - 1] = '\0';
    FreeRemote(&memory);
    return ok;
}

bool GetTabRect(TestProgram* program, HWND tabControl, int index, RECT* rect)
{
    RemoteMemory memory;
    if (!AllocateRemote(program, sizeof *rect, &memory)) return false;
    bool ok = SendMessageA(tabControl, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(memory.address)) &&
              ReadRemote(&memory, 0, rect, sizeof *rect);
    FreeRemote(&memory);
    return ok;
}

bool PostClickTab(TestProgram* program, HWND tabControl, int index)
{
    RECT rect;
    if (!GetTabRect(program, tabControl, index, &rect)) return false;
    LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    PostMessageA(tabControl, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tabControl, WM_LBUTTONUP, 0, at);
    return true;
}

// Polls until a top-level window matches the search; NULL when none did in time.
static HWND WaitForTopWindow(TopWindowSearch search, DWORD timeoutMs)
{
    WaitFor([&] {
        EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
    return search.found;
}

HWND WaitForMessageBox(TestProgram* program, DWORD timeoutMs)
{
    return WaitForTopWindow({program->process.dwProcessId, "#32770", nullptr, true, nullptr, nullptr}, timeoutMs);
}

HWND WaitForOwnedBox(TestProgram* program, HWND owner, DWORD timeoutMs)
{
    return WaitForTopWindow({program->process.dwProcessId, "#32770", nullptr, false, owner, nullptr}, timeoutMs);
}

int GetMessageBoxText(HWND box, char* text, int size) { return GetText(GetDlgItem(box, 0xFFFF), text, size); }
void DismissMessageBox(HWND box, int button) { PostMessageA(box, WM_COMMAND, button, 0); }

int ComboCount(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0)); }

bool GetComboText(HWND combo, int index, char* text, int size)
{
    // Only the wide form is copied between processes whole.
    text[0] = '\0';
    LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return false;
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    if (SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide.data())) == CB_ERR) return false;
    return WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, text, size, nullptr, nullptr) > 0;
}

void ChooseComboItem(HWND combo, int index)
{
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    PostKey(combo, VK_RETURN);
    // The list closes right after the program has had CBN_SELENDOK: what the test does
    // next (another combo box, say) comes after the choice, never before it.
    WaitFor([&] { return !SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0); });
}

int ListViewCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

bool GetListViewText(TestProgram* program, HWND list, int item, int subItem, char* text, int size)
{
    text[0] = '\0';
    RemoteMemory memory;
    if (!AllocateRemote(program, kRemoteTextOffset + kRemoteTextSize, &memory)) return false;
    LVITEMA record;
    std::memset(&record, 0, sizeof record);
    record.iSubItem = subItem;
    record.pszText = memory.address + kRemoteTextOffset;
    record.cchTextMax = kRemoteTextSize;
    bool ok = WriteRemote(&memory, 0, &record, sizeof record);
    ok = ok && SendMessageA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(memory.address)) >= 0;
    ok = ok && ReadRemote(&memory, kRemoteTextOffset, text, size);
    text[size - 1] = '\0';
    FreeRemote(&memory);
    return ok;
}

// ---- Screen --------------------------------------------------------------------------

// The screen of scripts/with-wine is 4000x2760. A program's window appears before the
// driver moves it to its slot, and must then cover no other test's window: windows placed
// at 0,0 (the companion's) appear in the left column of 800 pixels, centred ones (the main
// window, setup wizards, message boxes) in the band of 600 rows across the middle, and no
// slot lies in either. The slots are four columns of 800 pixels right of that column, two
// rows of 540 above the band and two below it; a window up to 800x540 fits its slot.
static const int kSlotColumns = 4;
static const int kSlotLeft = 800;
static const int kSlotWidth = 800;
static const int kSlotHeight = 540;
static const int kSlotRowTops[] = {0, 540, 1680, 2220};

int ScreenSlot()
{
    char text[64];
    // ctest's resource allocation: "id:N,slots:1" of resource "screen".
    if (GetEnvironmentVariableA("CTEST_RESOURCE_GROUP_0_SCREEN", text, sizeof text)) {
        const char* id = std::strstr(text, "id:");
        if (id) return std::atoi(id + 3) % kScreenSlots;
    }
    if (GetEnvironmentVariableA("DOVENAR_SCREEN_SLOT", text, sizeof text)) return std::atoi(text) % kScreenSlots;
    return 0;
}

static RECT SlotRect(int slot)
{
    RECT rect;
    rect.left = kSlotLeft + (slot % kSlotColumns) * kSlotWidth;
    rect.top = kSlotRowTops[slot / kSlotColumns];
    rect.right = rect.left + kSlotWidth;
    rect.bottom = rect.top + kSlotHeight;
    return rect;
}

POINT ScreenSlotOrigin()
{
    RECT rect = SlotRect(ScreenSlot());
    POINT origin = {rect.left, rect.top};
    return origin;
}

bool MoveToScreenSlot(HWND window)
{
    RECT born;
    GetWindowRect(window, &born);
    for (int slot = 0; slot < kScreenSlots; ++slot) {
        RECT slotRect = SlotRect(slot), common;
        if (slot != ScreenSlot() && IntersectRect(&common, &born, &slotRect))
            std::printf("  note: the window appeared at %ld,%ld over screen slot %d\n", born.left, born.top, slot);
    }
    POINT origin = ScreenSlotOrigin();
    SetWindowPos(window, HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // The program moves it when it reads the request: a loaded machine may take a while.
    bool moved = WaitFor([&] {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect.left == origin.x && rect.top == origin.y;
    });
    return CHECK(moved);
}

static bool CaptureOnce(const RECT& rect, Capture* capture)
{
    capture->width = rect.right - rect.left;
    capture->height = rect.bottom - rect.top;
    if (capture->width <= 0 || capture->height <= 0) return false;
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = capture->width;
    info.bmiHeader.biHeight = -capture->height;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // Only the part on the screen can be read (a copy reaching beyond it gives nothing at
    // all); the rest stays black.
    RECT screenRect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT visible;
    if (!IntersectRect(&visible, &rect, &screenRect)) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = bitmap != nullptr;
    if (ok) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        ok = BitBlt(memory, visible.left - rect.left, visible.top - rect.top, visible.right - visible.left,
                    visible.bottom - visible.top, screen, visible.left, visible.top, SRCCOPY) != 0;
        GdiFlush();
        SelectObject(memory, old);
        const unsigned char* bgra = static_cast<const unsigned char*>(bits);
        capture->pixels.resize(static_cast<std::size_t>(capture->width) * capture->height);
        for (std::size_t i = 0; i < capture->pixels.size(); ++i)
            capture->pixels[i] = RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

// What a program has drawn reaches the screen a little later (Wine hands a window's
// pixels to the X server from the program's process, mostly when it next waits for
// messages), and later still on a loaded machine, so two captures a moment apart can
// both show the old picture: a picture counts once the screen has shown it unchanged
// for kSteadyCaptureMs. Pictures that keep changing (an animation that never rests)
// give the last one after kCaptureAttempts.
static const DWORD kCaptureSpacingMs = 25;
static const DWORD kSteadyCaptureMs = 100;
static const int kCaptureAttempts = 80;

bool CaptureWindow(HWND window, Capture* capture)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rect;
    if (!GetWindowRect(window, &rect) || !CaptureOnce(rect, capture)) return false;
    DWORD steadySince = GetTickCount();
    for (int attempt = 0; attempt < kCaptureAttempts; ++attempt) {
        Sleep(kCaptureSpacingMs);
        Capture next;
        if (!CaptureOnce(rect, &next)) return false;
        if (next.pixels != capture->pixels) {
            *capture = next;
            steadySince = GetTickCount();
        } else if (GetTickCount() - steadySince >= kSteadyCaptureMs) {
            return true;
        }
    }
    return true;
}

COLORREF PixelAt(const Capture& capture, int x, int y)
{
    if (x < 0 || y < 0 || x >= capture.width || y >= capture.height) return CLR_INVALID;
    return capture.pixels[static_cast<std::size_t>(y) * capture.width + x];
}

bool SaveCapturePng(const Capture& capture, const char* name)
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(capture.width) * capture.height * 3);
    for (std::size_t i = 0; i < capture.pixels.size(); ++i) {
        rgb[3 * i] = GetRValue(capture.pixels[i]);
        rgb[3 * i + 1] = GetGValue(capture.pixels[i]);
        rgb[3 * i + 2] = GetBValue(capture.pixels[i]);
    }
    std::vector<unsigned char> png = EncodePng(capture.width, capture.height, rgb.data());
    char directory[MAX_PATH], path[MAX_PATH], file[MAX_PATH];
    std::snprintf(directory, sizeof directory, "%s\\screenshots", BuildDirectory());
    std::snprintf(file, sizeof file, "%s.png", name);
    MakeDirectories(directory);
    return JoinPath(path, directory, file) && CHECK(WriteFileBytes(path, png.data(), png.size()));
}

bool SaveScreenshot(HWND window, const char* name)
{
    Capture capture;
    return CHECK(CaptureWindow(window, &capture)) && SaveCapturePng(capture, name);
}

// ---- The Linux side -------------------------------------------------------------------

typedef char*(__cdecl* UnixFileNameFunction)(const WCHAR*);

std::string UnixPath(const char* windowsPath)
{
    static UnixFileNameFunction toUnix = reinterpret_cast<UnixFileNameFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    WCHAR wide[MAX_PATH];
    if (!toUnix || !MultiByteToWideChar(CP_ACP, 0, windowsPath, -1, wide, MAX_PATH)) return "";
    char* unixPath = toUnix(wide);
    if (!unixPath) return "";
    std::string path = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return path;
}

// Wine does not wait for a Unix program (nor pass its exit status on), so the script
// writes its output beside the file it names and moves it into place at the end.
std::string RunShell(const std::string& script, const char* workDirectory)
{
    char output[MAX_PATH];
    JoinPath(output, workDirectory, "shell-output.txt");
    DeleteFileA(output);
    std::string done = UnixPath(output);
    std::string line = "/bin/sh -c \"(" + script + ") > '" + done + ".part' 2>&1; mv '" + done + ".part' '" +
                       done + "'\"";
    RunCommand(line.c_str());
    if (!WaitFor([&] { return FileExists(output); }, 30000)) return "<no answer from the shell>";
    std::vector<unsigned char> bytes;
    ReadFileBytes(output, &bytes);
    DeleteFileA(output);
    return std::string(bytes.begin(), bytes.end());
}

std::string PathIn(const char* directory, const char* name)
{
    char path[MAX_PATH];
    if (!JoinPath(path, directory, name)) return "";
    return path;
}

std::string FileText(const char* directory, const char* name)
{
    std::vector<unsigned char> bytes;
    std::string path = PathIn(directory, name);
    if (path.empty() || !ReadFileBytes(path.c_str(), &bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

bool WriteText(const char* directory, const char* name, const std::string& text)
{
    std::string path = PathIn(directory, name);
    return !path.empty() && WriteFileBytes(path.c_str(), text.data(), text.size());
}

bool StartNative(char* line)
{
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("  cannot run %s (error %lu)\n", line, GetLastError());
        return false;
    }
    // Without a process handle the thread handle is none of ours to close (closing it closes another).
    if (process.hProcess != NULL) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return true;
}

bool NativeCli(char* path)
{
    std::snprintf(path, MAX_PATH, "Z:%s/../native/tools/dovenar-cli/dovenar-cli", GUI_BUILD_DIR);
    for (char* c = path; *c; ++c)
        if (*c == '/') *c = '\\';
    if (FileExists(path)) return true;
    std::printf("  no native dovenar-cli at %s\n", path);
    return false;
}
