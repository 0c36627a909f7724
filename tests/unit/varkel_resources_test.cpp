// links:
// The input dialog's template: every control at its place with its identifier, no
// identifier used twice, and resource.h agreeing with the numbers the tool is known by.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadText(const char* path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::map<std::string, int> Defines()
{
    std::map<std::string, int> defines;
    std::string text = ReadText(DOVENAR_SOURCE_DIR "/varkel/resources/resource.h");
    std::regex define(R"(#define\s+(\w+)\s+(-?\d+))");
    for (std::sregex_iterator i(text.begin(), text.end(), define), end; i != end; ++i)
        defines[(*i)[1]] = std::atoi((*i)[2].str().c_str());
    return defines;
}

struct Control {
    int id, x, y, width, height;
};

// The controls of IDD_PTIMES in template order, identifiers resolved through resource.h.
std::vector<Control> DialogControls()
{
    std::map<std::string, int> defines = Defines();
    std::string text = ReadText(DOVENAR_SOURCE_DIR "/varkel/resources/varkel.rc");
    size_t begin = text.find("IDD_PTIMES DIALOGEX");
    size_t end = text.find("\nEND", begin);
    EXPECT_NE(begin, std::string::npos);
    std::string body = text.substr(begin, end - begin);
    // KIND ["text",] ID, [class, style,] X, Y, W, H
    std::regex line(R"(\n\s*([A-Z]+)\s+(?:"[^"]*"\s*,\s*)?(-?\w+)\s*,(?:\s*"\w+"\s*,\s*\w+\s*,)?\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+))");
    std::vector<Control> controls;
    for (std::sregex_iterator i(body.begin(), body.end(), line), stop; i != stop; ++i) {
        std::string name = (*i)[2];
        int id = std::isdigit((unsigned char)name[0]) || name[0] == '-' ? std::atoi(name.c_str()) : -99999;
        if (defines.count(name)) id = defines[name];
        EXPECT_NE(id, -99999) << "unknown identifier " << name;
        controls.push_back(Control{id, std::atoi((*i)[3].str().c_str()), std::atoi((*i)[4].str().c_str()),
                                   std::atoi((*i)[5].str().c_str()), std::atoi((*i)[6].str().c_str())});
    }
    return controls;
}

}  // namespace

TEST(VarkelResources, InputDialogControlsInTemplateOrder)
{
    const Control expected[] = {
        {1, 48, 124, 50, 14},   {2, 108, 124, 50, 14}, {9, 172, 124, 50, 14}, {109, 17, 56, 16, 13},
        {110, 36, 56, 16, 13},  {108, 33, 20, 16, 13}, {107, 14, 20, 16, 13}, {101, 16, 94, 36, 40},
        {102, 72, 94, 48, 40},  {106, 57, 60, 32, 9},  {105, 89, 60, 32, 9},  {103, 92, 24, 32, 9},
        {104, 56, 24, 32, 9},   {-1, 4, 82, 132, 34},  {-1, 20, 80, 24, 9},   {-1, 88, 80, 20, 9},
        {-1, 4, 8, 132, 32},    {-1, 4, 44, 132, 32},  {111, 148, 68, 108, 9}, {99, 148, 48, 32, 12},
        {-1, 202, 50, 52, 9},   {100, 148, 24, 64, 12}, {-1, 216, 26, 44, 9}, {-1, 142, 12, 120, 104},
        {-1, 152, 9, 24, 9},    {112, 180, 48, 20, 12},
    };
    std::vector<Control> controls = DialogControls();
    ASSERT_EQ(controls.size(), sizeof expected / sizeof expected[0]);
    std::set<int> seen;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const Control& e = expected[i];
        EXPECT_EQ(c.id, e.id) << "control " << i;
        EXPECT_EQ(c.x * 10000 + c.y, e.x * 10000 + e.y) << "place of control " << e.id;
        EXPECT_EQ(c.width * 10000 + c.height, e.width * 10000 + e.height) << "size of control " << e.id;
        if (c.id != -1) {
            EXPECT_TRUE(seen.insert(c.id).second) << "identifier " << c.id << " used twice";
        }
    }
}

TEST(VarkelResources, MainWindowButtons)
{
    std::map<std::string, int> defines = Defines();
    EXPECT_EQ(defines["IDC_CREATE_TIMES_BUTTON"], 50000);
    EXPECT_EQ(defines["IDC_HIJRI_DATE_BUTTON"], 50001);
}
