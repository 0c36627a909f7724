// links: dovenar_shell
#include "dovenar/shell/file_url.h"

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
