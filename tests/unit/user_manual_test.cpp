// links: dovenar_shell
// The user's manual shipped beside the programs is the user's, not the developers': it
// has a section for the first start, the conventions, each page of the main program
// with its screenshot, printing, reminders, the companion and the command-line tools,
// and none of the developers' commands.
#include "dovenar/shell/manual_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Manual() { return FileText(std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/manual.html"); }

// The section from its heading to the next heading of its level.
std::string Section(const std::string& manual, const char* id)
{
    size_t start = manual.find(std::string("<h2 id=\"") + id + "\">");
    if (start == std::string::npos) return "";
    size_t end = manual.find("<h2 ", start + 1);
    return manual.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
}  // namespace

TEST(UserManual, TheUsersSectionsEachPageWithItsScreenshot)
{
    std::string manual = Manual();
    ASSERT_FALSE(manual.empty());
    struct Part {
        const char* id;
        bool screenshot;
        const char* says;
    } parts[] = {
        {"first-start", true, "no reminder is shown"},
        {"conventions-used-in-this-manual-and-in-the-program", false, "north positive"},
        {"praying-times-calculation", false, "Method"},
        {"praying-times-view", true, "Print timetable..."},
        {"printing-a-timetable-for-your-mosque", false, "Timetable of the year"},
        {"hijri-gregorian-calendar", true, "Both calendars"},
        {"praying-animation", true, "rakats"},
        {"author", true, "How Dovenar"},
        {"today-and-reminders", true, "Keep running in the notification"},
        {"the-companion-tool", true, "Daylight saving time"},
        {"the-command-line-tools", false, "dovenar-cli day"},
    };
    for (const Part& p : parts) {
        std::string section = Section(manual, p.id);
        ASSERT_FALSE(section.empty()) << p.id;
        EXPECT_NE(section.find(p.says), std::string::npos) << p.id;
        if (p.screenshot) EXPECT_NE(section.find("<img alt=\""), std::string::npos) << p.id << " has no screenshot";
        if (p.screenshot) EXPECT_NE(section.find("src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos) << p.id;
    }
    // The developers' page stays the README.
    for (const char* developers : {"scripts/test", "scripts/run", "AddressSanitizer", "fuzz"})
        EXPECT_EQ(manual.find(developers), std::string::npos) << developers;
}

// The first page in each language, as the build made it beside the programs: the
// language named for the browser (right to left for Arabic, Persian and Urdu), the first
// start's section under its English id so that links reach it, its screenshot, the link
// to the whole manual in English, and none of the English paragraphs left.
TEST(UserManual, TheFirstPageInEachLanguage)
{
    const char* const englishParts[] = {
        "Dovenar gives the five daily prayer times", "The first time Dovenar starts",
        "no reminder is shown", "The options page at a first start", "The rest of the manual",
    };
    struct Language {
        const char* code;
        bool rightToLeft;
        const char* firstStart;   // the section's heading, as our translators gave it
    } languages[] = {
        {"ar", true, "\u0627\u0644\u062a\u0634\u063a\u064a\u0644"}, {"ur", true, "\u067e\u06c1\u0644\u06cc"},
        {"fa", true, "\u0646\u062e\u0633\u062a\u06cc\u0646"}, {"tr", false, "\u0130lk a\u00e7\u0131l\u0131\u015f"},
        {"id", false, "pertama kali"}, {"ms", false, "Kali pertama"}, {"bn", false, "\u09aa\u09cd\u09b0\u09a5\u09ae"},
        {"bs", false, "Prvo pokretanje"}, {"fr", false, "Premier d\u00e9marrage"}, {"de", false, "erste Start"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        std::string page = FileText(std::string(DOVENAR_BINARY_DIR) + "/lang/manual-" + language.code + ".html");
        ASSERT_FALSE(page.empty());
        std::string html = std::string("<html lang=\"") + language.code + "\"" + (language.rightToLeft ? " dir=\"rtl\">" : ">");
        EXPECT_NE(page.find(html), std::string::npos);
        size_t heading = page.find("<h2 id=\"first-start\">");
        ASSERT_NE(heading, std::string::npos);
        EXPECT_NE(page.find(language.firstStart, heading), std::string::npos);
        EXPECT_NE(page.find("src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
        EXPECT_NE(page.find("<a href=\"../manual.html#conventions-used-in-this-manual-and-in-the-program\" hreflang=\"en\">"),
                  std::string::npos);
        for (const char* english : englishParts) EXPECT_EQ(page.find(english), std::string::npos) << english;
    }
}

// The author page opens the first page in the language in use, the whole manual in
// English for English and for anything that is not a language's code.
TEST(UserManual, ThePageForTheLanguageInUse)
{
    struct Case {
        const char* code;
        const char* page;
    } cases[] = {
        {"de", "lang\\manual-de.html"}, {"ar", "lang\\manual-ar.html"}, {"qps", "lang\\manual-qps.html"},
        {"en", "manual.html"},          {"", "manual.html"},                {"..\\x", "manual.html"},
        {"De", "manual.html"},          {"deutsch", "manual.html"},         {nullptr, "manual.html"},
    };
    for (const Case& c : cases) {
        char name[64] = "x";
        EXPECT_TRUE(ManualPageForLanguage(c.code, name, sizeof name));
        EXPECT_STREQ(name, c.page) << (c.code ? c.code : "(none)");
    }
    char small[8] = "x";
    EXPECT_FALSE(ManualPageForLanguage("de", small, sizeof small));
    EXPECT_STREQ(small, "");
}
