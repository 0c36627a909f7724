// links: common
// --lang of the command-line tools: today, next, help and the HTML timetable in the
// language asked for, with its own digits unless --western-digits; the machine outputs
// byte for byte as without it; an unknown code refused.
#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

static const std::string kDovenar = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";
static const std::string kVarkel = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";
static const std::string kIstanbul = " --lat 41.01 --lon 28.98 --zone Europe/Istanbul --at 2024-03-20T15:28";

static std::string EmptyDirectory()
{
    // One folder a test: ctest runs the tests of this file side by side.
    std::filesystem::path path = std::filesystem::path(DOVENAR_BINARY_DIR) / "test-output" /
                                 (std::string("cli_language_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

// The Hijri month and weekday names from CLDR, the prayers' names from po/CODE.po; the
// times those of the English run (checked there against the references).
TEST(CliLanguage, TodayAndNextInTheLanguage)
{
    const struct { const char* arguments; const char* out; } kCases[] = {
        {"today --lang tr",
         "20 Mart 2024 \xC3\x87" "ar\xC5\x9F" "amba, 10 Ramazan 1445 Hicri\n\xC4\xB0msak    05:27\nG\xC3\xBCne\xC5\x9F    07:04\n"
         "\xC3\x96\xC4\x9Fle     13:12\n\xC4\xB0kindi   16:37\nAk\xC5\x9F" "am    19:19\nYats\xC4\xB1    20:49\n"},
        {"next --lang id", "Asar 16:37, 1:09 lagi\n"},
        // Arabic-Indic digits: ١٦:٣٧ for 16:37
        {"next --lang ar", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB5\xD8\xB1 \xD9\xA1\xD9\xA6:\xD9\xA3\xD9\xA7 "
                           "\xD8\xA8\xD8\xB9\xD8\xAF \xD9\xA1:\xD9\xA0\xD9\xA9\n"},
        {"next --lang ar --western-digits", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB5\xD8\xB1 16:37 "
                                            "\xD8\xA8\xD8\xB9\xD8\xAF 1:09\n"},
        {"next --lang en", "Asr 16:37 in 1:09\n"},
        {"next", "Asr 16:37 in 1:09\n"},
    };
    std::string directory = EmptyDirectory();
    for (const auto& c : kCases) {
        ToolRun run = RunTool(kDovenar + " " + c.arguments + kIstanbul, directory);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

// The pseudo-language shows any text of the six lines not taken from the tables.
TEST(CliLanguage, PseudoLanguageLeavesNoEnglishInTodaysTimes)
{
    ToolRun run = RunTool(kDovenar + " today --lang qps" + kIstanbul, EmptyDirectory());
    ASSERT_EQ(run.status, 0) << run.err;
    std::string times = run.out.substr(run.out.find('\n') + 1);
    for (char c : times) EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << times;
}

TEST(CliLanguage, MachineOutputsDoNotChange)
{
    const char* const kCommands[] = {
        "day --lat 41.01 --lon 28.98 --zone Europe/Istanbul --date 2024-03-20 --format json",
        "day --lat 41.01 --lon 28.98 --zone Europe/Istanbul --date 2024-03-20",
        "report --lat 41.01 --lon 28.98 --tz 3 --year 2024 --month 3",
        "report --lat 41.01 --lon 28.98 --tz 3 --year 2024 --month 3 --format csv",
        "timetable --lat 41.01 --lon 28.98 --tz 3 --year 2024 --month 3 --format json",
        "hijri 2024-03-20 --format label",
    };
    std::string directory = EmptyDirectory();
    for (const char* command : kCommands) {
        ToolRun english = RunTool(kDovenar + " " + command, directory);
        ToolRun arabic = RunTool(kDovenar + " --lang ar " + command, directory);
        ASSERT_EQ(english.status, 0) << command << ": " << english.err;
        EXPECT_EQ(arabic.status, 0) << command;
        EXPECT_EQ(arabic.out, english.out) << command;
    }
    ToolRun english = RunTool(kVarkel + " hijri 2024-03-20", directory);
    ToolRun urdu = RunTool(kVarkel + " hijri 2024-03-20 --lang ur", directory);
    EXPECT_EQ(urdu.out, english.out);
}

TEST(CliLanguage, HelpAndTimetableInTheLanguage)
{
    ToolRun help = RunTool(kDovenar + " --lang de --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Aufruf: dovenar-cli COMMAND [ARGUMENTS]\n\nBefehle:\n", 0), 0u) << help.out;
    ToolRun varkel = RunTool(kVarkel + " --help --lang tr");
    EXPECT_EQ(varkel.out.rfind("Kullan\xC4\xB1m: varkel-cli", 0), 0u) << varkel.out;

    ToolRun html = RunTool(kDovenar + " timetable --lang fa --lat 35.69 --lon 51.39 --tz 3.5 --year 2024 --month 3");
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("<html lang=\"fa\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(html.out.find("<th>\xD8\xB8\xD9\x87\xD8\xB1</th>"), std::string::npos);   // ظهر
    EXPECT_NE(html.out.find("\xD8\xB1\xD9\x85\xD8\xB6\xD8\xA7\xD9\x86"), std::string::npos);   // رمضان
    EXPECT_EQ(html.out.find("<td>12:"), std::string::npos);   // noon in Persian digits: <td>۱۲:..
    EXPECT_NE(html.out.find("<td>\xDB\xB1\xDB\xB2:"), std::string::npos);

    ToolRun english = RunTool(kDovenar + " timetable --lat 35.69 --lon 51.39 --tz 3.5 --year 2024 --month 3");
    EXPECT_NE(english.out.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(english.out.find(" Ramadan 1445"), std::string::npos);   // CLDR's English
    EXPECT_NE(english.out.find(" Sha\xCA\xBB" "ban 1445"), std::string::npos);
    EXPECT_EQ(english.out.find("RamaDHaan"), std::string::npos);
}

TEST(CliLanguage, UnknownLanguageIsRefused)
{
    ToolRun run = RunTool(kDovenar + " today --lang xx");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "dovenar-cli: unknown language 'xx' (one of: en ar ur fa tr id ms bn bs fr de)\n");
    EXPECT_EQ(run.out, "");
}
