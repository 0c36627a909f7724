// The notification area's balloon as the GUI tests find and read it: a visible balloon
// tooltip of the tray's process (Wine's tray is the standalone "Wine System Tray" window
// of explorer.exe), its text read back from that process.
#ifndef DOVENAR_TESTS_GUI_TRAY_BALLOON_H
#define DOVENAR_TESTS_GUI_TRAY_BALLOON_H

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>

struct BalloonSearch {
    DWORD trayProcess;
    HWND found;
};

inline BOOL CALLBACK MatchBalloon(HWND window, LPARAM context)
{
    BalloonSearch* search = reinterpret_cast<BalloonSearch*>(context);
    char name[64];
    DWORD process = 0;
    GetClassNameA(window, name, sizeof name);
    GetWindowThreadProcessId(window, &process);
    if (process != search->trayProcess || std::strcmp(name, "tooltips_class32") != 0 || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

inline HWND FindBalloon()
{
    HWND tray = FindWindowA("__winex11_standalone_tray", nullptr);
    if (tray == nullptr) tray = FindWindowA("Shell_TrayWnd", nullptr);
    BalloonSearch search = {0, nullptr};
    if (tray == nullptr) return nullptr;
    GetWindowThreadProcessId(tray, &search.trayProcess);
    EnumWindows(MatchBalloon, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The balloon's text (its one tool's; Wine's tooltip gives no title back), UTF-8, from
// the tray's process: the record goes into that process's memory in its own layout (a
// 64-bit tray's pointers are 8 bytes wide), the tooltip fills it, the test reads it back.
// False when it cannot.
inline bool ReadBalloonText(HWND balloon, std::string* text)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(balloon, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                                 FALSE, processId);
    if (process == nullptr) return false;
    BOOL ownWow = FALSE, trayWow = FALSE;
    IsWow64Process(GetCurrentProcess(), &ownWow);
    IsWow64Process(process, &trayWow);
    const bool wide = ownWow && !trayWow;   // the tray a 64-bit process
    const SIZE_T kTextAt = 256, kChars = 500, kSize = 1280;
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    bool read = false;
    if (remote != nullptr) {
        unsigned char record[128];
        std::memset(record, 0, sizeof record);
        std::uint64_t textAddress = reinterpret_cast<std::uintptr_t>(remote) + kTextAt;
        // TTTOOLINFOW: cbSize, uFlags, hwnd, uId, rect, hinst, lpszText, lParam, lpReserved.
        std::uint32_t recordSize = wide ? 72 : 48;
        std::size_t textField = wide ? 48 : 36;
        std::memcpy(record, &recordSize, 4);
        std::memcpy(record + textField, &textAddress, wide ? 8 : 4);
        wchar_t zeros[kChars * 2] = {};
        WriteProcessMemory(process, remote + kTextAt, zeros, sizeof zeros, nullptr);
        WriteProcessMemory(process, remote, record, recordSize, nullptr);
        SendMessageW(balloon, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(remote));
        wchar_t got[kChars] = {};
        read = ReadProcessMemory(process, remote + kTextAt, got, sizeof got - sizeof got[0], nullptr) != 0;
        char utf8[kChars * 3];
        WideCharToMultiByte(CP_UTF8, 0, got, -1, utf8, sizeof utf8, nullptr, nullptr);
        *text = utf8;
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return read;
}

// A visible balloon of the tray whose text is `text` (GUI tests that run at once share
// the tray, so the one found first may be another's), or null.
struct BalloonTextSearch {
    DWORD trayProcess;
    const char* text;
    HWND found;
};

inline BOOL CALLBACK MatchBalloonText(HWND window, LPARAM context)
{
    BalloonTextSearch* search = reinterpret_cast<BalloonTextSearch*>(context);
    BalloonSearch one = {search->trayProcess, nullptr};
    MatchBalloon(window, reinterpret_cast<LPARAM>(&one));
    std::string text;
    if (one.found == nullptr || !ReadBalloonText(window, &text) || text != search->text) return TRUE;
    search->found = window;
    return FALSE;
}

inline HWND FindBalloonSaying(const char* text)
{
    HWND tray = FindWindowA("__winex11_standalone_tray", nullptr);
    if (tray == nullptr) tray = FindWindowA("Shell_TrayWnd", nullptr);
    BalloonTextSearch search = {0, text, nullptr};
    if (tray == nullptr) return nullptr;
    GetWindowThreadProcessId(tray, &search.trayProcess);
    EnumWindows(MatchBalloonText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

#endif
