// links: common
#include "common/file_url.h"

#include <gtest/gtest.h>

#include <string.h>

TEST(MakeFileUrl, DrivesUncAndUnusualCharacters)
{
    struct Case { const char* dir; const char* file; const char* url; } cases[] = {
        {"C:\\Program Files\\Dovenar", "manual.html", "file:///C:/Program%20Files/Dovenar/manual.html"},
        {"C:\\Dovenar\\", "manual.html", "file:///C:/Dovenar/manual.html"},
        {"C:\\", "manual.html", "file:///C:/manual.html"},
        {"z:\\tmp\\run 1", "prayer-times.html", "file:///z:/tmp/run%201/prayer-times.html"},
        {"\\\\server\\share\\apps", "manual.html", "file://server/share/apps/manual.html"},
        {"/opt/dovenar", "manual.html", "file:///opt/dovenar/manual.html"},
        // Quotes, percent signs, '#' and '&' cannot end the argument or the address early.
        {"C:\\a\"b\\c%d#e&f", "x.html", "file:///C:/a%22b/c%25d%23e%26f/x.html"},
        {"C:\\Caf\xe9", "x.html", "file:///C:/Caf%E9/x.html"},
    };
    for (const Case& c : cases) {
        char url[260];
        ASSERT_TRUE(MakeFileUrl(c.dir, c.file, url, sizeof url)) << c.dir;
        EXPECT_STREQ(url, c.url);
    }
}

TEST(MakeFileUrl, TooLongGivesEmptyText)
{
    char url[24];
    EXPECT_FALSE(MakeFileUrl("C:\\Program Files\\Dovenar", "manual.html", url, sizeof url));
    EXPECT_STREQ(url, "");
    char exact[sizeof "file:///C:/a/b.html"];
    EXPECT_TRUE(MakeFileUrl("C:\\a", "b.html", exact, sizeof exact));
    EXPECT_FALSE(MakeFileUrl("C:\\a", "b.html", exact, sizeof exact - 1));
}

// A section's id follows the page's address after "#", written as the path is; no section
// gives the page's own address.
TEST(MakeFileUrl, AtASectionOfThePage)
{
    struct Case { const char* dir; const char* section; const char* url; } cases[] = {
        {"C:\\Program Files\\Dovenar", "the-companion-tool",
         "file:///C:/Program%20Files/Dovenar/manual.html#the-companion-tool"},
        {"C:\\Dovenar", "", "file:///C:/Dovenar/manual.html"},
        {"\\\\server\\share", "first-start", "file://server/share/manual.html#first-start"},
        {"C:\\a#b", "x y", "file:///C:/a%23b/manual.html#x%20y"},
    };
    for (const Case& c : cases) {
        char url[260];
        ASSERT_TRUE(MakeFileUrlAtSection(c.dir, "manual.html", c.section, url, sizeof url)) << c.dir;
        EXPECT_STREQ(url, c.url);
    }
    const char whole[] = "file:///C:/Dovenar/manual.html#the-companion-tool";
    char url[sizeof whole];
    EXPECT_TRUE(MakeFileUrlAtSection("C:\\Dovenar", "manual.html", "the-companion-tool", url, sizeof whole));
    EXPECT_STREQ(url, whole);
    EXPECT_FALSE(MakeFileUrlAtSection("C:\\Dovenar", "manual.html", "the-companion-tool", url, sizeof whole - 1));
    EXPECT_STREQ(url, "");   // refused, not cut before the section's end
}
