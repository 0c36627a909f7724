// links:
// The user's manual shipped beside the programs is the user's, not the developers': it
// has a section for the first start, the conventions, each page of the main program
// with its screenshot, printing, reminders, the companion and the command-line tools,
// and none of the developers' commands.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string Manual()
{
    std::ifstream file(std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/manual.html", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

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
