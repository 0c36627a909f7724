// links:
// dovenar-cli today and next, at fixed moments: the human form of the day's times, the
// next prayer across midnight, the saved place, and refusals.
#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

static const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

TEST(TodayCommand, TheDayAndTheNextPrayer)
{
    struct Case {
        const char* arguments;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"today --at 2024-03-20T15:00", 0,
         "Sampletown\nWednesday 20 March 2024, 10 Ramadan 1445 AH\nFajr     04:15\nSunrise  06:00\n"
         "Dhuhr    12:06\nAsr      15:28\nMaghrib  18:10\nIsha     19:40\n"},
        {"next --at 2024-03-20T15:00", 0, "Asr 15:28 in 0:28\n"},
        {"today --at 2024-03-20T15:00 --hijri-adjust -1", 0,
         "Sampletown\nWednesday 20 March 2024, 9 Ramadan 1445 AH\nFajr     04:15\nSunrise  06:00\n"
         "Dhuhr    12:06\nAsr      15:28\nMaghrib  18:10\nIsha     19:40\n"},
        // London's own zone on the morning the clocks go forward: 06:00 is summer time.
        {"next --town london --at 2024-03-31T06:00", 0, "Dhuhr 13:05 in 7:05\n"},
        {"next --at 2024-03-20T19:45", 0, "Fajr 04:13 in 8:28\n"},   // tomorrow's dawn
        {"next --lat 51.51 --lon -0.13 --tz 0 --at 2024-03-01T21:00", 0, "Fajr 04:46 in 7:46\n"},
        {"today --lat 51.51 --lon -0.13 --tz 0 --at 2024-03-01T09:00", 0,
         "Friday 1 March 2024, 20 Sha\xCA\xBB" "ban 1445 AH\nFajr     04:48\nSunrise  06:45\nDhuhr    12:13\n"
         "Asr      15:04\nMaghrib  17:41\nIsha     19:11\n"},
        {"next --at 2024-02-30T10:00", 2, ""},
        {"next --at 2024-03-20", 2, ""},
        {"today --lat 51.5", 2, ""},
    };
    // A directory without "varkel.cfg": the built-in place.
    std::filesystem::path empty = std::filesystem::path(DOVENAR_BINARY_DIR) / "test-output" / "today_command";
    std::filesystem::remove_all(empty);
    std::filesystem::create_directories(empty);
    for (const Case& c : cases) {
        ToolRun run = RunTool(kTool + " " + c.arguments, empty.string());
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        if (c.status != 0) {
            EXPECT_FALSE(run.err.empty()) << c.arguments;
        }
    }
}
