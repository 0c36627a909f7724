// links: cli_batch
// Both tools' --batch: each line's output is what the same words give on the command
// line, in the order of the lines (or in its own --out file); a bad line is reported on
// stderr with its line number and the others go on; the status is the worst line's.
#include "tools/cli-batch/cli_batch.h"

#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static const std::string kDovenarCli = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";
static const std::string kVarkelCli = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";

static std::string WorkDirectory(const char* name)
{
    fs::path path = fs::path(DOVENAR_BINARY_DIR) / "test-output" / "cli_batch" / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path.string();
}

static void WriteText(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

struct BatchCase {
    const char* tool;
    std::string path;
    std::vector<std::string> requests;   // as typed after the tool's name, shell quoting
};

// The requests of both tools, each a different command and kind of argument.
static std::vector<BatchCase> Cases()
{
    return {
        {"dovenar-cli", kDovenarCli,
         {"report --lat 51.5 --lon -0.12 --zone Europe/London --year 2026 --month 3",
          "day --town \"Cape Town\" --date 2024-06-15 --tz 2 --format json",
          "hijri 2024-06-15 --format label",
          "gregorian 1445 9 1",
          "report --town 'Cape Town' --tz 2 --year 2024 --month 2 --format csv --method mwl",
          "zone Asia/Kolkata --date 2024-06-15",
          "steps 3 --text",
          "day --lat 21.42 --lon 39.83 --tz 3 --date 2025-03-01 --asr hanafi"}},
        {"varkel-cli", kVarkelCli,
         {"report --town \"Cape Town\" --lat 33:55S --lon 18:25E --tz 2 --date 2024-06-15 --no-dst",
          "qiblah --lat 51.5 --lon -0.12",
          "hijri 2024-06-15",
          "table --lat 45.8 --lon 16 --tz 1 --year 2024 --first 1 --end 3 --zone Europe/Zagreb"}},
    };
}

static std::string Lines(const std::vector<std::string>& requests)
{
    std::string text;
    for (const std::string& request : requests) text += request + "\n";
    return text;
}

TEST(CliBatch, EachLineGivesWhatItsCommandLineGivesInOrder)
{
    for (const BatchCase& c : Cases()) {
        SCOPED_TRACE(c.tool);
        std::string expected;
        for (const std::string& request : c.requests) {
            ToolRun alone = RunTool(c.path + " " + request);
            ASSERT_EQ(alone.status, 0) << request << "\n" << alone.err;
            ASSERT_FALSE(alone.out.empty()) << request;
            expected += alone.out;
        }
        std::string work = WorkDirectory(c.tool);
        // CR LF line ends and blank lines are taken too.
        std::string batch = Lines(c.requests);
        std::string withCrLf = "\r\n";
        for (const std::string& request : c.requests) withCrLf += request + "\r\n\r\n";
        WriteText(work + "/requests.txt", batch);
        WriteText(work + "/requests-crlf.txt", withCrLf);
        for (const char* file : {"requests.txt", "requests-crlf.txt"}) {
            SCOPED_TRACE(file);
            ToolRun run = RunTool(c.path + " --batch " + work + "/" + file);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(run.out == expected) << "the batch's output differs from the lines run one by one";
        }
        ToolRun piped = RunTool("cat " + work + "/requests.txt | " + c.path + " --batch -");
        EXPECT_EQ(piped.status, 0);
        EXPECT_TRUE(piped.out == expected) << "--batch - (stdin)";
    }
}

TEST(CliBatch, OutFilesTakeTheirOwnOutput)
{
    std::string work = WorkDirectory("out");
    const std::string march = "report --lat 51.5 --lon -0.12 --zone Europe/London --year 2026 --month 3";
    const std::string april = "report --lat 51.5 --lon -0.12 --zone Europe/London --year 2026 --month 4";
    ToolRun marchAlone = RunTool(kDovenarCli + " " + march);
    ToolRun aprilAlone = RunTool(kDovenarCli + " " + april);
    WriteText(work + "/requests.txt", march + " --out " + work + "/march.txt\n" + april + "\n" + march +
                                          " --out '" + work + "/march again.txt'\n");
    ToolRun run = RunTool(kDovenarCli + " --batch " + work + "/requests.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out == aprilAlone.out) << "only the request without --out writes on stdout";
    EXPECT_TRUE(ReadWholeFile(work + "/march.txt") == marchAlone.out);
    EXPECT_TRUE(ReadWholeFile(work + "/march again.txt") == marchAlone.out);
}

TEST(CliBatch, BadLinesAreReportedByNumberAndTheRestGoOn)
{
    std::string work = WorkDirectory("bad");
    const std::string good1 = "hijri 2024-06-15";
    const std::string good2 = "gregorian 1445 9 1";
    const std::string kUnwritable =
        "report --lat 51.5 --lon 0 --tz 0 --year 2026 --month 3 --out " + work + "/no-such-folder/report.txt";
    // Line 1 fine, 2 refused (2), 3 blank, 4 an unknown command (2), 5 fine, 6 an
    // unclosed quote (2), 7 a batch in the batch (2), 8 a file that cannot be written (1).
    WriteText(work + "/requests.txt", good1 + "\nday --lat 99 --lon 0 --tz 0 --date 2024-06-15\n\nbogus\n" + good2 +
                                          "\nday --town \"Cape Town --tz 2\n--batch -\n" + kUnwritable + "\n");
    ToolRun run = RunTool(kDovenarCli + " --batch " + work + "/requests.txt");
    EXPECT_EQ(run.status, 2) << "the worst of the lines'";
    EXPECT_TRUE(run.out == RunTool(kDovenarCli + " " + good1).out + RunTool(kDovenarCli + " " + good2).out);
    std::vector<std::string> errors;
    for (size_t start = 0; start < run.err.size();) {
        size_t end = run.err.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "every error ends its line";
        errors.push_back(run.err.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(errors.size(), 5u) << run.err;
    const char* lines[] = {"dovenar-cli: line 2: ", "dovenar-cli: line 4: ", "dovenar-cli: line 6: ",
                           "dovenar-cli: line 7: ", "dovenar-cli: line 8: "};
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(lines[i], 0), 0u) << errors[i];
    EXPECT_NE(errors[0].find("--lat"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("bogus"), std::string::npos) << errors[1];

    // Without the refused lines the worst is the unwritten file's 1.
    WriteText(work + "/requests.txt", good1 + "\n" + kUnwritable + "\n" + good2 + "\n");
    run = RunTool(kDovenarCli + " --batch " + work + "/requests.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("dovenar-cli: line 2: ", 0), 0u) << run.err;

    ToolRun missing = RunTool(kVarkelCli + " --batch " + work + "/no-such-file.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    EXPECT_EQ(RunTool(kVarkelCli + " --batch").status, 2);
}

TEST(CliBatch, LinesSplitIntoWordsAsAShellSplitsThem)
{
    struct Case {
        const char* line;
        std::vector<std::string> words;   // empty with ok false: refused
        bool ok;
    } cases[] = {
        {"", {}, true},
        {"  \t ", {}, true},
        {"day --tz 2", {"day", "--tz", "2"}, true},
        {"--town \"Cape Town\" x", {"--town", "Cape Town", "x"}, true},
        {"--town 'Cape Town'", {"--town", "Cape Town"}, true},
        {"--town Cape\\ Town", {"--town", "Cape Town"}, true},
        {"\"a \\\"b\\\" \\\\ c\"", {"a \"b\" \\ c"}, true},
        {"'a\\b'", {"a\\b"}, true},
        {"x\"\"y '' \"\"", {"xy", "", ""}, true},
        {"--out a\"b c\"d", {"--out", "ab cd"}, true},
        {"\"open", {}, false},
        {"'open", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        std::vector<char> storage(line.size() + 1);
        char* words[8];
        int count = -1;
        const char* error = nullptr;
        bool ok = SplitBatchLine(line.c_str(), storage.data(), words, 8, &count, &error);
        EXPECT_EQ(ok, c.ok);
        if (!ok) {
            EXPECT_NE(error, nullptr);
            continue;
        }
        ASSERT_EQ(count, (int)c.words.size());
        for (int i = 0; i < count; ++i) EXPECT_EQ(words[i], c.words[i]);
    }
    std::vector<char> storage(64);
    char* words[2];
    int count = 0;
    const char* error = nullptr;
    EXPECT_FALSE(SplitBatchLine("a b c", storage.data(), words, 2, &count, &error)) << "more words than room";
}
