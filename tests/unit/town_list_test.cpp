// links: dovenar_shell common
#include "dovenar/shell/file_lock.h"
#include "dovenar/shell/town_list.h"

#include "common/time_zone.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <string>
#include <vector>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A scratch town list file of its own for each test.
std::string ScratchPath(const char* name)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/town_list_" + name + ".txt";
    remove(path.c_str());
    return path;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) return "<missing>";
    int c;
    while ((c = getc(file)) != EOF) bytes += (char)c;
    fclose(file);
    return bytes;
}

bool Collect(const TownEntry& entry, void* context)
{
    ((std::vector<TownEntry>*)context)->push_back(entry);
    return true;
}

std::vector<TownEntry> ReadAll(const std::string& path)
{
    std::vector<TownEntry> towns;
    EXPECT_TRUE(ReadTownList(path.c_str(), Collect, &towns));
    return towns;
}

}  // namespace

TEST(ReadTownList, WellFormedLinesInFileOrder)
{
    std::string path = ScratchPath("three");
    WriteBytes(path, "Riverton;45.49;-73.56;\r\nCairo;30.04;31.24;\r\nSydney;-33.87;151.21;\r\n");
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_EQ(towns.size(), 3u);
    EXPECT_STREQ(towns[0].name, "Riverton");
    EXPECT_EQ(towns[0].latitude, 45.49);
    EXPECT_EQ(towns[0].longitude, -73.56);
    EXPECT_STREQ(towns[2].name, "Sydney");
    EXPECT_EQ(towns[2].latitude, -33.87);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(towns[i].lineIndex, i);
}

// Hand-edited files: every line that is not a town is skipped but keeps its number,
// so a box item's line index still names its own line.
TEST(ReadTownList, SkipsMalformedLinesAndKeepsLineNumbers)
{
    std::string longName(120, 'N');   // beyond the old 50-character field, read whole
    std::string path = ScratchPath("messy");
    WriteBytes(path,
               "\r\n"                                // 0 blank
               "Alpha;1.5;2.5;\r\n"                  // 1
               "Beta;1.5\r\n"                        // 2 too few fields
               "Gamma;north;2.5;\r\n"                // 3 latitude no number
               "Delta;95;2.5;\r\n"                   // 4 latitude out of range
               "Epsilon; -3.25 ;+4;rest ignored;x\n" // 5 blanks and sign, LF only
               + longName + ";10;20;\r\n"            // 6
               "Zeta;1.5;2.5x;\r\n"                  // 7 junk after the number
               "Eta;-1;-2;");                        // 8 last line, no line break
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_EQ(towns.size(), 4u);
    struct Expect { const char* name; int line; double lat, lon; } expected[] = {
        {"Alpha", 1, 1.5, 2.5}, {"Epsilon", 5, -3.25, 4.0}, {longName.c_str(), 6, 10, 20},
        {"Eta", 8, -1, -2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(towns[i].name, expected[i].name);
        EXPECT_EQ(towns[i].lineIndex, expected[i].line);
        EXPECT_EQ(towns[i].latitude, expected[i].lat);
        EXPECT_EQ(towns[i].longitude, expected[i].lon);
    }
}

TEST(ReadTownList, NameTooLongForTheBufferSpoilsOnlyItsLine)
{
    std::string path = ScratchPath("overlong");
    WriteBytes(path, std::string(300, 'x') + ";1;2;\r\nAfter;3;4;\r\n");
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_EQ(towns.size(), 1u);
    EXPECT_STREQ(towns[0].name, "After");
    EXPECT_EQ(towns[0].lineIndex, 1);
}

TEST(ReadTownList, MissingFileAndEmptyFile)
{
    std::string path = ScratchPath("absent");
    std::vector<TownEntry> towns;
    EXPECT_FALSE(ReadTownList(path.c_str(), Collect, &towns));
    WriteBytes(path, "");
    EXPECT_TRUE(ReadAll(path).empty());
}

TEST(ReadTownLine, ReadsTheLineOfItsIndex)
{
    std::string path = ScratchPath("lines");
    WriteBytes(path, "Alpha;1;2;\r\nbroken line\r\nGamma;5;6;\r\n");
    TownEntry entry;
    ASSERT_TRUE(ReadTownLine(path.c_str(), 2, &entry));
    EXPECT_STREQ(entry.name, "Gamma");
    EXPECT_EQ(entry.latitude, 5.0);
    EXPECT_FALSE(ReadTownLine(path.c_str(), 1, &entry));    // not a town
    EXPECT_FALSE(ReadTownLine(path.c_str(), 3, &entry));    // past the end
    EXPECT_FALSE(ReadTownLine(path.c_str(), -1, &entry));   // no selection
    EXPECT_FALSE(ReadTownLine(ScratchPath("nofile").c_str(), 0, &entry));
}

TEST(TownEquals, NameIgnoresAsciiCaseCoordinatesExact)
{
    TownEntry entry = {0, "Riverton", 45.49, -73.56, ""};
    struct Case { const char* name; double lat, lon; bool equal; } cases[] = {
        {"Riverton", 45.49, -73.56, true},
        {"RIVERTON", 45.49, -73.56, true},
        {"riverton", 45.49, -73.56, true},
        {"Riverton ", 45.49, -73.56, false},
        {"Rivert", 45.49, -73.56, false},
        {"Riverton", 45.491, -73.56, false},
        {"Riverton", 45.49, -73.561, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TownEquals(entry, c.name, c.lat, c.lon), c.equal) << c.name << " " << c.lat;
}

TEST(FindLastEqualTown, LastEqualWinsAndPositionsCountTownsOnly)
{
    std::string path = ScratchPath("equal");
    WriteBytes(path, "Alpha;1.00;2.00;\r\nnot a town\r\nalpha;1.00;2.00;\r\nBeta;3.00;4.00;\r\n");
    EXPECT_EQ(FindLastEqualTown(path.c_str(), "ALPHA", 1.0, 2.0), 1);   // box position, not line 2
    EXPECT_EQ(FindLastEqualTown(path.c_str(), "Beta", 3.0, 4.0), 2);
    EXPECT_EQ(FindLastEqualTown(path.c_str(), "Beta", 3.001, 4.0), -1);
    EXPECT_EQ(FindLastEqualTown(ScratchPath("none").c_str(), "Beta", 3.0, 4.0), -1);
}

TEST(AppendTownLine, WritesTwoDecimalsWithCrLfAndCreatesTheFile)
{
    std::string path = ScratchPath("append");
    EXPECT_EQ(AppendTownLine(path.c_str(), "Riverton", 45.49, -73.56), kTownAppended);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Sydney", -33.8688, 151.2093), kTownAppended);
    EXPECT_EQ(ReadBytes(path), "Riverton;45.49;-73.56;\r\nSydney;-33.87;151.21;\r\n");
}

TEST(AppendTownLine, DuplicateInAnyCaseWritesNothing)
{
    std::string path = ScratchPath("duplicate");
    WriteBytes(path, "Riverton;45.49;-73.56;\r\n");
    EXPECT_EQ(AppendTownLine(path.c_str(), "RIVERTON", 45.49, -73.56), kTownAlreadyListed);
    EXPECT_EQ(ReadBytes(path), "Riverton;45.49;-73.56;\r\n");
}

// The typed coordinates are compared as the line will store them (two decimals), so a
// town saved again with more decimals is found listed and never doubled.
TEST(AppendTownLine, ComparesCoordinatesAsStored)
{
    struct Case {
        double latitude, longitude;
        AppendTownResult result;
    };
    const Case cases[] = {
        {45.494, -73.56, kTownAlreadyListed},  {45.4851, -73.56, kTownAlreadyListed},
        {45.49, -73.5649, kTownAlreadyListed}, {45.496, -73.56, kTownAppended},
        {45.49, -73.5549, kTownAppended},
    };
    for (const Case& c : cases) {
        std::string path = ScratchPath("as_stored");
        WriteBytes(path, "Riverton;45.49;-73.56;\r\n");
        EXPECT_EQ(AppendTownLine(path.c_str(), "riverton", c.latitude, c.longitude), c.result)
            << c.latitude << " " << c.longitude;
    }
    // Saving 45.494 three times gives one line.
    std::string path = ScratchPath("three_times");
    for (int i = 0; i < 3; ++i) AppendTownLine(path.c_str(), "Abha", 45.494, 42.5);
    EXPECT_EQ(ReadBytes(path), "Abha;45.49;42.50;\r\n");
}

TEST(AppendTownLine, RefusedNamesWriteNothing)
{
    std::string path = ScratchPath("refused");
    std::string tooLong(100, 'a');
    const char* names[] = {"Semi;colon", "Two\r\nlines", "", "   ", tooLong.c_str()};
    for (const char* name : names)
        EXPECT_EQ(AppendTownLine(path.c_str(), name, 1.0, 2.0), kTownNameRefused) << name;
    EXPECT_EQ(ReadBytes(path), "<missing>");
}

TEST(AppendTownLine, ClosesAnOpenLastLineFirst)
{
    std::string path = ScratchPath("openline");
    WriteBytes(path, "Alpha;1;2;");
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAppended);
    EXPECT_EQ(ReadBytes(path), "Alpha;1;2;\r\nBeta;3.00;4.00;\r\n");
    EXPECT_EQ(ReadAll(path).size(), 2u);
}

TEST(AppendTownLine, UnwritableFileIsReported)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch/no-such-dir/ptdata.txt";
    EXPECT_EQ(AppendTownLine(dir.c_str(), "Beta", 3.0, 4.0), kTownWriteFailed);
}

// What the program writes reads back as the same town: the stored two-decimal values.
TEST(AppendTownLine, RoundTripOfLongNameAndNegativeCoordinates)
{
    std::string path = ScratchPath("roundtrip");
    std::string name(99, 'q');
    ASSERT_EQ(AppendTownLine(path.c_str(), name.c_str(), -0.004, -179.996), kTownAppended);
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_EQ(towns.size(), 1u);
    EXPECT_EQ(towns[0].name, name);
    EXPECT_EQ(towns[0].latitude, 0.0);          // "-0.00"
    EXPECT_EQ(towns[0].longitude, -180.0);      // "-180.00"
    EXPECT_EQ(AppendTownLine(path.c_str(), name.c_str(), -0.0, -180.0), kTownAlreadyListed);
}

// The list shipped beside the program: every line is a town, the names fit the old
// 50-character field and are sorted, and the holy cities are where they should be.
TEST(ShippedTownList, EveryLineIsATownSortedByName)
{
    std::string path = std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/ptdata.txt";
    std::string bytes = ReadBytes(path);
    std::vector<TownEntry> towns = ReadAll(path);
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lines;
            EXPECT_EQ(bytes[i - 1], '\r') << "line " << lines;
        }
    EXPECT_GE(towns.size(), 300u);
    EXPECT_EQ(towns.size(), lines);
    for (size_t i = 0; i < towns.size(); ++i) {
        EXPECT_LE(strlen(towns[i].name), 50u) << towns[i].name;
        if (i > 0) {
            EXPECT_LT(strcasecmp(towns[i - 1].name, towns[i].name), 0) << towns[i].name;
        }
    }
    struct Known { const char* name; double lat, lon; } known[] = {
        {"Mecca, Saudi Arabia", 21.43, 39.83}, {"Medina, Saudi Arabia", 24.47, 39.61},
        {"Jerusalem (Al-Quds)", 31.77, 35.22},
    };
    for (const Known& k : known)
        EXPECT_GE(FindLastEqualTown(path.c_str(), k.name, k.lat, k.lon), 0) << k.name;
}

// Line ends of any kind, a byte-order mark, nameless lines and control characters: what
// is listed, and on which line. Line numbers count every line, towns or not.
TEST(ReadTownList, LineEndsMarksAndNamelessLines)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"a byte-order mark is nothing", "\xEF\xBB\xBF" "Abha;18.22;42.51;\r\nAden;12.78;45.04;\r\n",
         {"Abha", "Aden"}, {0, 1}},
        // (not UTF-8, so read as Windows-1252: "\xC3\xAF\xC2\xBB" is its "\xEF\xBB" in UTF-8)
        {"a mark's start alone is text", "\xEF\xBB" "Abha;18.22;42.51;\r\n", {"\xC3\xAF\xC2\xBB" "Abha"}, {0}},
        {"a mark in the middle is text", "Aden;12.78;45.04;\r\n\xEF\xBB\xBF" "Abha;18.22;42.51;\r\n",
         {"Aden", "\xEF\xBB\xBF" "Abha"}, {0, 1}},
        {"CR alone ends lines", "Abha;1;2;\rAden;3;4;\rAlma;5;6;\r", {"Abha", "Aden", "Alma"}, {0, 1, 2}},
        {"LF alone ends lines", "Abha;1;2;\nAden;3;4;", {"Abha", "Aden"}, {0, 1}},
        {"mixed line ends", "Abha;1;2;\r\n\rAden;3;4;\n\r\nAlma;5;6;", {"Abha", "Aden", "Alma"}, {0, 2, 4}},
        {"no name", ";1.00;2.00;\r\nAden;3;4;\r\n", {"Aden"}, {1}},
        {"blanks for a name", "   ;1.00;2.00;\r\nAden;3;4;\r\n", {"Aden"}, {1}},
        {"0x1A in a name", "Ab\x1A" "ha;1;2;\r\nAden;3;4;\r\n\x1A", {"Aden"}, {1}},
        {"a zone field after the three", "Abha;18.22;42.51;Asia/Riyadh;\r\n", {"Abha"}, {0}},
        {"only a mark", "\xEF\xBB\xBF", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = ScratchPath("line_ends");
        WriteBytes(path, c.text);
        std::vector<TownEntry> towns = ReadAll(path);
        std::vector<std::string> names;
        std::vector<int> lines;
        for (const TownEntry& town : towns) {
            names.push_back(town.name);
            lines.push_back(town.lineIndex);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(lines, c.lines);
        // Each town is read again from its own line.
        for (const TownEntry& town : towns) {
            TownEntry again;
            EXPECT_TRUE(ReadTownLine(path.c_str(), town.lineIndex, &again));
            EXPECT_STREQ(again.name, town.name);
        }
    }
}

// Saving a town keeps every byte of the file as it was, whatever its line ends, mark or
// extra fields, and adds the town (after a line end where the last line had none).
TEST(AppendTownLine, KeepsEveryByteOfTheFile)
{
    struct Case {
        const char* what;
        std::string before;
        std::string added;
    };
    const Case cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" "Abha;18.22;42.51;\r\n", "Beta;3.00;4.00;\r\n"},
        {"CR line ends", "Abha;1;2;\rAden;3;4;\r", "Beta;3.00;4.00;\r\n"},
        {"LF line ends, last one open", "Abha;1;2;\nAden;3;4;", "\r\nBeta;3.00;4.00;\r\n"},
        {"a zone field", "Abha;18.22;42.51;Asia/Riyadh;\r\nAden;12.78;45.04;Asia/Aden;", "\r\nBeta;3.00;4.00;\r\n"},
        {"lines that are no towns", "# my towns\r\n;;;\r\n\x1A", "\r\nBeta;3.00;4.00;\r\n"},
        {"an empty file", "", "Beta;3.00;4.00;\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = ScratchPath("keeps_bytes");
        WriteBytes(path, c.before);
        EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAppended);
        EXPECT_EQ(ReadBytes(path), c.before + c.added);
        EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAlreadyListed);
    }
}

// Four processes save 100 towns each into one list at the same time: every town is
// there once, each on a line of its own, and the list reads as 400 towns.
TEST(AppendTownLine, SaversAtOnceLoseNoTown)
{
    const int kSavers = 4, kTownsEach = 100;
    std::string path = ScratchPath("at_once");
    WriteBytes(path, "Abha;18.22;42.51;\r\n");
    std::vector<pid_t> children;
    for (int saver = 0; saver < kSavers; ++saver) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < kTownsEach; ++i) {
                char name[32];
                snprintf(name, sizeof name, "Saver%d-%03d", saver, i);
                failures += AppendTownLine(path.c_str(), name, saver, i) != kTownAppended;
            }
            _exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<TownEntry> towns = ReadAll(path);
    EXPECT_EQ(towns.size(), 1u + kSavers * kTownsEach);
    for (int saver = 0; saver < kSavers; ++saver) {
        for (int i = 0; i < kTownsEach; ++i) {
            char name[32];
            snprintf(name, sizeof name, "Saver%d-%03d", saver, i);
            int found = 0;
            for (const TownEntry& town : towns) found += strcmp(town.name, name) == 0;
            EXPECT_EQ(found, 1) << name;
        }
    }
}

// Another program holds the list's lock for longer than a save waits: the save says the
// list is busy and writes nothing; once the lock is let go, it saves.
TEST(AppendTownLine, ListLockedByAnotherProgramIsReported)
{
    std::string path = ScratchPath("locked");
    WriteBytes(path, "Abha;18.22;42.51;\r\n");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FileLock lock;
        bool taken = LockFileBeside(path.c_str(), 0, &lock) == kFileLockTaken;
        (void)!write(ready[1], taken ? "y" : "n", 1);
        sleep(7);   // longer than a save waits
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    FileLock lock;
    EXPECT_EQ(LockFileBeside(path.c_str(), 100, &lock), kFileLockBusy);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownListBusy);
    EXPECT_EQ(ReadBytes(path), "Abha;18.22;42.51;\r\n");
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAppended);
    close(ready[0]);
    close(ready[1]);
}

// No room for the new list (a file size limit stands in for a full disk): the save says
// the disk is full, the old list stays byte for byte and no cut line is left.
TEST(AppendTownLine, FullDiskKeepsTheOldList)
{
    std::string path = ScratchPath("full");
    std::string before;
    for (int i = 0; i < 100; ++i) before += "Town" + std::to_string(i) + ";1.00;2.00;\r\n";
    WriteBytes(path, before);
    struct rlimit unlimited, small;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    small = unlimited;
    small.rlim_cur = before.size() + 5;   // room for "FullT" and no more
    void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SafeFileStatus status = kSafeFileWritten;
    AppendTownResult result = AppendTownLine(path.c_str(), "FullTown", 3.0, 4.0, &status);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, handler);
    EXPECT_EQ(result, kTownWriteFailed);
    EXPECT_EQ(status, kSafeFileNoRoom);
    EXPECT_EQ(ReadBytes(path), before);
}

// The fourth field: a zone name when the line carries one, none for anything else; the
// town itself is read as before either way.
TEST(ReadTownList, FourthFieldIsTheZone)
{
    std::string path = ScratchPath("zones");
    WriteBytes(path,
               "New Delhi;28.60;77.20;Asia/Kolkata;\r\n"        // as written
               "Kolkata;22.57;88.36;Asia/Kolkata\r\n"            // no closing ';'
               "Plain;1.00;2.00;\r\n"                            // three fields
               "Odd;1.00;2.00;Asia/Kol kata;\r\n"                // a blank: no zone
               "Notes;1.00;2.00;Europe/Zagreb;my notes;x\r\n"    // more after the zone
               "Port;18.54;-72.34;America/Port-au-Prince;\n"     // LF only
               "Long;1.00;2.00;" + std::string(64, 'A') + ";\r\n"
               "Gmt;0.00;0.00;Etc/GMT+5;\r\n"
               "Cut;3.00;4.00;Asia/Tehran");                     // last line, no break
    std::vector<TownEntry> towns = ReadAll(path);
    struct Expected {
        const char* name;
        const char* zone;
    };
    static const Expected kExpected[] = {
        {"New Delhi", "Asia/Kolkata"}, {"Kolkata", "Asia/Kolkata"}, {"Plain", ""},
        {"Odd", ""}, {"Notes", "Europe/Zagreb"}, {"Port", "America/Port-au-Prince"},
        {"Long", ""}, {"Gmt", "Etc/GMT+5"}, {"Cut", "Asia/Tehran"},
    };
    ASSERT_EQ(towns.size(), sizeof kExpected / sizeof kExpected[0]);
    for (size_t i = 0; i < towns.size(); ++i) {
        EXPECT_STREQ(towns[i].name, kExpected[i].name);
        EXPECT_STREQ(towns[i].zone, kExpected[i].zone) << towns[i].name;
        EXPECT_EQ(towns[i].lineIndex, (int)i);
    }
    TownEntry line;
    ASSERT_TRUE(ReadTownLine(path.c_str(), 4, &line));
    EXPECT_STREQ(line.zone, "Europe/Zagreb");
}

// Saving with a zone writes it as the fourth field; the zone does not make a town
// different from one listed without it.
TEST(AppendTownLine, WritesTheZoneAsAFourthField)
{
    std::string path = ScratchPath("append_zone");
    EXPECT_EQ(AppendTownLineWithZone(path.c_str(), "New Delhi", 28.6, 77.2, "Asia/Kolkata"), kTownAppended);
    EXPECT_EQ(AppendTownLineWithZone(path.c_str(), "Riverton", 45.49, -73.56, ""), kTownAppended);
    EXPECT_EQ(AppendTownLineWithZone(path.c_str(), "new delhi", 28.6, 77.2, nullptr), kTownAlreadyListed);
    EXPECT_EQ(ReadBytes(path), "New Delhi;28.60;77.20;Asia/Kolkata;\r\nRiverton;45.49;-73.56;\r\n");
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_EQ(towns.size(), 2u);
    EXPECT_STREQ(towns[0].zone, "Asia/Kolkata");
    EXPECT_STREQ(towns[1].zone, "");
}

// Every shipped town names its zone, and the zone data knows each of them.
TEST(ShippedTownList, EveryTownNamesAKnownZone)
{
    std::string path = std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/ptdata.txt";
    std::vector<TownEntry> towns = ReadAll(path);
    ASSERT_GE(towns.size(), 300u);
    for (const TownEntry& town : towns) EXPECT_GE(FindZone(town.zone), 0) << town.name << ": " << town.zone;
    struct Known { const char* name; const char* zone; } known[] = {
        {"New Delhi, India", "Asia/Kolkata"}, {"Kathmandu, Nepal", "Asia/Kathmandu"},
        {"Sydney, Australia", "Australia/Sydney"}, {"Mecca, Saudi Arabia", "Asia/Riyadh"},
        {"New York, United States", "America/New_York"}, {"London, United Kingdom", "Europe/London"},
    };
    for (const Known& k : known) {
        bool found = false;
        for (const TownEntry& town : towns)
            if (strcmp(town.name, k.name) == 0) {
                found = true;
                EXPECT_STREQ(town.zone, k.zone) << k.name;
            }
        EXPECT_TRUE(found) << k.name;
    }
}

// Whatever a user put where the lock file goes (a dangling link, a link to a file, a
// folder, a pipe): the save says so, creates or changes nothing through it and never
// waits for a pipe's other end; the list stays byte for byte.
TEST(AppendTownLine, ANonFileAtTheLockIsNamedAndNotFollowed)
{
    std::string path = ScratchPath("lockplace");
    std::string lockPath = path + kFileLockSuffix;
    std::string outside = ScratchPath("lockplace_outside");
    const std::string list = "Abha;18.22;42.51;\r\n";
    struct Case {
        const char* what;
        void (*plant)(const std::string& lockPath, const std::string& outside);
        bool outsideExists;
    };
    const Case cases[] = {
        {"a dangling link", [](const std::string& at, const std::string& to) { (void)!symlink(to.c_str(), at.c_str()); },
         false},
        {"a link to a file",
         [](const std::string& at, const std::string& to) {
             WriteBytes(to, "someone else's");
             (void)!symlink(to.c_str(), at.c_str());
         },
         true},
        {"a folder", [](const std::string& at, const std::string&) { mkdir(at.c_str(), 0755); }, false},
        {"a pipe", [](const std::string& at, const std::string&) { mkfifo(at.c_str(), 0644); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remove(lockPath.c_str());
        rmdir(lockPath.c_str());
        remove(outside.c_str());
        WriteBytes(path, list);
        c.plant(lockPath, outside);
        FileLock lock;
        EXPECT_EQ(LockFileBeside(path.c_str(), 0, &lock), kFileLockNotRegular);
        EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownLockNotAFile);
        EXPECT_EQ(ReadBytes(path), list);
        EXPECT_EQ(ReadBytes(outside), c.outsideExists ? "someone else's" : "<missing>");
    }
    remove(lockPath.c_str());
    rmdir(lockPath.c_str());
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAppended);
    struct stat made;
    ASSERT_EQ(lstat(lockPath.c_str(), &made), 0);
    EXPECT_TRUE(S_ISREG(made.st_mode)) << "a lock file of its own";
}

// A list of more than a gigabyte (here a sparse file) is refused as such, unchanged; a
// long one below it gets its town added, copied piece by piece.
TEST(AppendTownLine, AListTooLargeIsRefusedALongOneIsCopied)
{
    std::string path = ScratchPath("huge");
    WriteBytes(path, "");
    ASSERT_EQ(truncate(path.c_str(), (off_t)kMaxTownListBytes + 1), 0);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownListTooLarge);
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ((unsigned long long)status.st_size, kMaxTownListBytes + 1);
    remove(path.c_str());

    std::string longList;
    for (int i = 0; i < 200000; ++i) longList += "Town" + std::to_string(i) + ";1.00;2.00;\r\n";
    longList += "Last;5.00;6.00;";   // no line end
    WriteBytes(path, longList);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Town199999", 1.0, 2.0), kTownAlreadyListed);
    EXPECT_EQ(AppendTownLine(path.c_str(), "Beta", 3.0, 4.0), kTownAppended);
    EXPECT_EQ(ReadBytes(path), longList + "\r\nBeta;3.00;4.00;\r\n");
}
