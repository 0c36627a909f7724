// links: common
// The file: address of a shipped page with its section, as a browser is given it.
#include "common/file_url.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(FileUrl, APathBecomesAFileAddressWithItsSection)
{
    struct Case {
        const char* path;
        const char* section;
        const char* url;
    };
    // Written out by hand from RFC 8089 (file: URIs) and RFC 3986's unreserved characters.
    const Case cases[] = {
        {"C:\\Program Files\\Dovenar\\manual.html", "the-companion-tool",
         "file:///C:/Program%20Files/Dovenar/manual.html#the-companion-tool"},
        {"C:\\Dovenar\\manual.html", "", "file:///C:/Dovenar/manual.html"},
        {"D:\\100% sure #1\\a&b=c.html", "x", "file:///D:/100%25%20sure%20%231/a%26b%3Dc.html#x"},
        {"C:\\Users\\J\xc3\xa9r\xc3\xb4me\\manual.html", "first-start",
         "file:///C:/Users/J%C3%A9r%C3%B4me/manual.html#first-start"},
        {"\\\\server\\share\\m.html", "", "file://///server/share/m.html"},
    };
    for (const Case& c : cases) {
        char url[256];
        EXPECT_TRUE(MakeFileUrl(c.path, c.section, url, sizeof url)) << c.path;
        EXPECT_STREQ(url, c.url);
    }
}

TEST(FileUrl, AnAddressThatDoesNotFitIsRefusedNotCut)
{
    const char* path = "C:\\Dovenar\\manual.html";
    const std::string whole = "file:///C:/Dovenar/manual.html#the-companion-tool";
    char url[64];
    ASSERT_TRUE(MakeFileUrl(path, "the-companion-tool", url, whole.size() + 1));
    EXPECT_EQ(url, whole);
    for (std::size_t size : {whole.size(), std::size_t(30), std::size_t(8), std::size_t(1)}) {
        std::memset(url, 'x', sizeof url);
        EXPECT_FALSE(MakeFileUrl(path, "the-companion-tool", url, size)) << size;
        EXPECT_STREQ(url, "");
    }
    EXPECT_FALSE(MakeFileUrl(path, "", url, 0));
}
