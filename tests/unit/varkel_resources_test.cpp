// links:
// The input dialog's template: every control at its place with its identifier, no
// identifier used twice, and resource.h agreeing with the numbers the tool is known by.
#include "tests/unit/rc_template.h"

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

std::map<std::string, int> Defines()
{
    return ReadDefines("varkel/resources/resource.h");
}

struct Control {
    int id, x, y, width, height;
};

// The controls of IDD_PTIMES in template order, identifiers resolved through resource.h.
std::vector<Control> DialogControls()
{
    RcTemplate t = ReadRcTemplate("varkel/resources/varkel.rc", "IDD_PTIMES", "varkel/resources/resource.h");
    std::vector<Control> controls;
    for (const RcControl& c : t.controls) controls.push_back(Control{c.id, c.x, c.y, c.width, c.height});
    return controls;
}

}  // namespace

TEST(VarkelResources, InputDialogControlsInTemplateOrder)
{
    // Widened since, 271 to 300 units, for the translations' longer words (the buttons,
    // the radio buttons, "Get" and the labels), the other places kept.
    const Control expected[] = {
        {1, 52, 160, 60, 14},   {2, 120, 160, 60, 14}, {9, 188, 160, 60, 14}, {109, 14, 56, 16, 13},
        {110, 33, 56, 16, 13},  {108, 33, 20, 16, 13}, {107, 14, 20, 16, 13}, {101, 16, 94, 36, 40},
        {102, 72, 94, 48, 40},  {106, 54, 60, 42, 9},  {105, 98, 60, 42, 9},  {103, 98, 24, 42, 9},
        {104, 54, 24, 42, 9},   {-1, 4, 82, 140, 34},  {-1, 16, 80, 44, 9},   {-1, 72, 80, 44, 9},
        {-1, 4, 8, 140, 32},    {-1, 4, 44, 140, 32},  {111, 156, 68, 136, 9}, {99, 156, 48, 32, 12},
        {-1, 228, 50, 66, 9},   {100, 156, 24, 68, 12}, {-1, 228, 26, 66, 9}, {-1, 150, 12, 146, 104},
        {-1, 160, 9, 100, 9},   {112, 190, 48, 34, 12},
        // Whose summer-time rules apply, in the frame under the box.
        {200, 156, 80, 136, 34},
        // The zone chooser under the frames.
        {-1, 6, 124, 40, 9},     {113, 48, 122, 248, 120},
        // The high-latitude rule under the zone.
        {-1, 6, 142, 70, 9},     {114, 78, 140, 218, 60},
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
