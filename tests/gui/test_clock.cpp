// The test clock: every GUI test runs on the date and in the zone it chooses, and the
// programs it starts share that clock (see clockshift/).
// clock: 2023-12-31 23:59:30 Asia/Kolkata
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include <cstdio>
#include <cstring>

// Run as "test_clock --probe FILE", the program writes its local time and zone into FILE.
static int Probe(const char* path)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    char text[128];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %ld", now.wYear, now.wMonth,
                               now.wDay, now.wHour, now.wMinute, now.wSecond, zone.Bias);
    return WriteFileBytes(path, text, length) ? 0 : 1;
}

// Seconds since 0h of the day of (year, month, day, ...), crude but enough here.
static long SecondsOf(int day, int hour, int minute, int second) { return ((day * 24L + hour) * 60 + minute) * 60 + second; }

static void TheTestRunsOnItsOwnDate()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    CHECK_EQ(now.wYear, 2023);
    CHECK_EQ(now.wMonth, 12);
    CHECK_EQ(now.wDay, 31);
    long elapsed = SecondsOf(now.wDay, now.wHour, now.wMinute, now.wSecond) - SecondsOf(31, 23, 59, 30);
    CHECK(elapsed >= 0 && elapsed < 25);  // the clock runs on from the chosen moment
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    CHECK_EQ(zone.Bias, -330);
}

static void StartedProgramsShareOrSetTheClock()
{
    char directory[MAX_PATH], path[MAX_PATH], self[MAX_PATH], command[3 * MAX_PATH];
    REQUIRE(MakeFreshDirectory("probe", directory));
    JoinPath(path, directory, "clock.txt");
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::snprintf(command, sizeof command, "\"%s\" --probe \"%s\"", self, path);

    REQUIRE(RunCommand(command) == 0);
    std::vector<unsigned char> text;
    REQUIRE(ReadFileBytes(path, &text));
    text.push_back('\0');
    std::printf("  child sees %s\n", reinterpret_cast<char*>(text.data()));
    CHECK(std::strncmp(reinterpret_cast<char*>(text.data()), "2023-12-31 23:", 14) == 0 ||
          std::strncmp(reinterpret_cast<char*>(text.data()), "2024-01-01 00:00:", 17) == 0);

    REQUIRE(SetClockForNextStart(2029, 5, 13, 8, 30, 0));
    REQUIRE(RunCommand(command) == 0);
    REQUIRE(ReadFileBytes(path, &text));
    text.push_back('\0');
    std::printf("  child sees %s\n", reinterpret_cast<char*>(text.data()));
    CHECK(std::strncmp(reinterpret_cast<char*>(text.data()), "2029-05-13 08:30:", 17) == 0);
    CHECK(std::strstr(reinterpret_cast<char*>(text.data()), " -330") != nullptr);
}

static const GuiTest kTests[] = {
    {"TheTestRunsOnItsOwnDate", TheTestRunsOnItsOwnDate},
    {"StartedProgramsShareOrSetTheClock", StartedProgramsShareOrSetTheClock},
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) return Probe(argv[2]);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}
