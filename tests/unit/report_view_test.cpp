// links: dovenar_shell
#include "dovenar/shell/report_view.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>

namespace {

std::string ScratchFile(const char* name, const std::string& bytes, bool create = true)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/report_view_" + name;
    // A file left by an earlier run would otherwise still be there when `create` is false, and the
    // missing-file case would read it.
    remove(path.c_str());
    if (create) {
        FILE* file = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }
    return path;
}

// The text of the file as the page would show it, or "<none>".
std::string Shown(const std::string& path, size_t limit, bool* cut)
{
    char* text = LoadReportText(path.c_str(), limit, cut);
    if (text == nullptr) return "<none>";
    // The copy stops at the first NUL, so the loader must terminate its text. It is made before
    // the free because the caller owns the buffer.
    std::string shown = text;
    free(text);
    return shown;
}

}  // namespace

TEST(LoadReportText, WholeFileWithItsLineEnds)
{
    std::string report = "  Header line\r\n 1 Sat 05:00\r\n 2 Sun 05:01\r\n";
    // Starts as the opposite of the expected value, so the check fails if the loader leaves `cut`
    // unset.
    bool cut = true;
    EXPECT_EQ(Shown(ScratchFile("whole", report), kReportViewLimitBytes, &cut), report);
    EXPECT_FALSE(cut);
}

TEST(LoadReportText, MissingOrEmptyGivesNothing)
{
    bool cut = true;
    EXPECT_EQ(Shown(ScratchFile("missing", "", false), kReportViewLimitBytes, &cut), "<none>");
    EXPECT_EQ(Shown(ScratchFile("empty", ""), kReportViewLimitBytes, &cut), "<none>");
    EXPECT_FALSE(cut);
}

TEST(LoadReportText, LargeFileShowsItsFirstWholeLines)
{
    bool cut = false;
    std::string path = ScratchFile("large", "line one\r\nline two\r\nline three\r\n");
    // The lines take 10, 10 and 12 bytes, 32 in all. A limit of 25 ends inside the third, so the
    // text goes back to the break at byte 20.
    EXPECT_EQ(Shown(path, 25, &cut), "line one\r\nline two\r\n");
    EXPECT_TRUE(cut);
    // Exactly at the limit is not cut.
    EXPECT_EQ(Shown(path, 32, &cut), "line one\r\nline two\r\nline three\r\n");
    EXPECT_FALSE(cut);
    // No line break in the first part: cut at the limit itself.
    EXPECT_EQ(Shown(ScratchFile("oneline", std::string(40, 'x')), 16, &cut), std::string(16, 'x'));
    EXPECT_TRUE(cut);
}

TEST(LoadReportText, TwoMegabytesStayWithinTheLimit)
{
    std::string line = std::string(72, '7') + "\r\n";
    std::string big;
    while (big.size() < 2 * kReportViewLimitBytes) big += line;
    bool cut = false;
    std::string shown = Shown(ScratchFile("huge", big), kReportViewLimitBytes, &cut);
    EXPECT_TRUE(cut);
    EXPECT_LE(shown.size(), kReportViewLimitBytes);
    // A line is 74 bytes. Dropping only the partial last one loses at most 73, so the result stays
    // above the limit less one line, and its size is a multiple of 74.
    EXPECT_GT(shown.size(), kReportViewLimitBytes - line.size());
    EXPECT_EQ(shown.size() % line.size(), 0u);
}
