// Steps the time-zone GUI tests share: the options page opened, a box read, typing
// into the zone chooser key by key, the report's day lines and their times.
#ifndef DOVENAR_TESTS_GUI_ZONE_TEST_STEPS_H
#define DOVENAR_TESTS_GUI_ZONE_TEST_STEPS_H

#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct ZonePage {
    TestProgram program;
    HWND tab;
    HWND page;
};

inline bool FindOptionsPage(ZonePage* options)
{
    options->tab = GetDlgItem(options->program.window, IDC_TAB);
    HWND page = nullptr;
    WaitFor([&] { return (page = FindPage(options->tab)) != nullptr && GetDlgItem(page, IDC_ZONE) != nullptr; });
    options->page = page;
    return page != nullptr && GetDlgItem(page, IDC_ZONE) != nullptr;
}

inline bool OpenOptions(ZonePage* options)
{
    return StartDovenar(&options->program) && FindOptionsPage(options);
}

// Starts dovenar again in its directory, with the files the last run left.
inline bool ReopenOptions(ZonePage* options)
{
    char exe[MAX_PATH];
    JoinPath(exe, options->program.directory, "dovenar.exe");
    return StartProgram(&options->program, exe, options->program.directory, "Dovenar", "Dovenar") &&
           FindOptionsPage(options);
}

inline std::string BoxText(HWND page, int id)
{
    char text[1024];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

inline bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A click that must not open a message box: it is handled when the send returns.
inline bool ClickHandled(HWND button)
{
    DWORD_PTR result;
    return SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &result) != 0;
}

// Types into the zone chooser as the keyboard does: one WM_CHAR a character to its edit
// part, after emptying it; returns once the program has had them all (the edit holds
// the whole text: a message sent now would overtake the posted characters).
inline void TypeInZoneBox(HWND page, const char* text)
{
    HWND combo = GetDlgItem(page, IDC_ZONE);
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    SetText(edit, "");
    for (const char* c = text; *c != '\0'; ++c) PostMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)*c, 1);
    WaitFor([&] {
        char typed[256];
        GetText(edit, typed, sizeof typed);
        return std::strcmp(typed, text) == 0;
    });
}

inline std::string ComboItem(HWND combo, int index)
{
    char text[256];
    return GetComboText(combo, index, text, sizeof text) ? text : "<none>";
}

inline std::string FileOf(const char* directory, const char* name)
{
    char path[MAX_PATH];
    std::vector<unsigned char> bytes;
    if (!JoinPath(path, directory, name) || !ReadFileBytes(path, &bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

// "Create Praying Times" (no message box: the view page follows) and the report made.
inline std::string CreateReport(ZonePage* options)
{
    PostClick(GetDlgItem(options->page, IDC_CREATE_REPORT));
    HWND box = nullptr;
    WaitFor([&] {
        box = FindTopWindow(options->program.process.dwProcessId, "#32770", "Dovenar");
        if (box == options->program.window) box = nullptr;
        return SelectedTab(options->tab) == 1 || box != nullptr;
    });
    if (box != nullptr) {
        char text[512];
        GetMessageBoxText(box, text, sizeof text);
        std::printf("  refused: %s\n", text);
        DismissMessageBox(box);
        WaitFor([&] { return !IsWindow(box); });
    }
    CHECK_EQ(SelectedTab(options->tab), 1);
    std::string report = FileOf(options->program.directory, "VivadezAvizu.txt");
    // Back to the options page, made anew from what the program keeps.
    SelectTab(options->tab, 0);
    WaitFor([&] { HWND page = FindPage(options->tab); return page != nullptr && GetDlgItem(page, IDC_ZONE) != nullptr; });
    options->page = FindPage(options->tab);
    return report;
}

// The report's day lines: "%2d   %3s      " and six "HH:MM" fields; each as its day
// and its times in minutes.
struct ReportDay {
    int day;
    int minutes[6];
    std::string line;
};

inline std::vector<ReportDay> ReportDays(const std::string& report)
{
    std::vector<ReportDay> days;
    size_t start = 0;
    int lineNumber = 0;
    while (start < report.size()) {
        size_t end = report.find("\r\n", start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        start = end + 2;
        if (++lineNumber <= 5) continue;   // the header
        ReportDay day;
        char weekday[8];
        int h[6], m[6];
        if (std::sscanf(line.c_str(), "%d %7s %d:%d %d:%d %d:%d %d:%d %d:%d %d:%d", &day.day, weekday, &h[0], &m[0],
                        &h[1], &m[1], &h[2], &m[2], &h[3], &m[3], &h[4], &m[4], &h[5], &m[5]) != 14)
            continue;
        for (int i = 0; i < 6; ++i) day.minutes[i] = h[i] * 60 + m[i];
        day.line = line;
        days.push_back(day);
    }
    return days;
}

// Every time of day `day` of `shifted` is that of `base` plus `minutes`, give or take
// `slack` minutes (times are cut to the minute, and the sun is looked up a little
// differently on another offset).
inline bool DayShiftedBy(const std::vector<ReportDay>& shifted, const std::vector<ReportDay>& base, int day,
                         int minutes, int slack)
{
    if (day < 1 || day > (int)shifted.size() || day > (int)base.size()) return false;
    const ReportDay& a = shifted[day - 1];
    const ReportDay& b = base[day - 1];
    for (int i = 0; i < 6; ++i) {
        int difference = a.minutes[i] - b.minutes[i] - minutes;
        if (difference < -slack || difference > slack) {
            std::printf("  day %d, time %d:\n    %s\n    %s\n", day, i + 1, a.line.c_str(), b.line.c_str());
            return false;
        }
    }
    return true;
}

#endif
