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
    const Control expected[] = {
        {1, 48, 160, 50, 14},   {2, 108, 160, 50, 14}, {9, 172, 160, 50, 14}, {109, 17, 56, 16, 13},
        {110, 36, 56, 16, 13},  {108, 33, 20, 16, 13}, {107, 14, 20, 16, 13}, {101, 16, 94, 36, 40},
        {102, 72, 94, 48, 40},  {106, 57, 60, 32, 9},  {105, 89, 60, 32, 9},  {103, 92, 24, 32, 9},
        {104, 56, 24, 32, 9},   {-1, 4, 82, 132, 34},  {-1, 20, 80, 24, 9},   {-1, 88, 80, 20, 9},
        {-1, 4, 8, 132, 32},    {-1, 4, 44, 132, 32},  {111, 148, 68, 108, 9}, {99, 148, 48, 32, 12},
        {-1, 202, 50, 52, 9},   {100, 148, 24, 64, 12}, {-1, 216, 26, 44, 9}, {-1, 142, 12, 120, 104},
        {-1, 152, 9, 68, 9},    {112, 180, 48, 20, 12},
        // Added since: whose summer-time rules apply, in the frame under the box.
        {200, 148, 80, 110, 32},
        // The zone chooser under the frames, the buttons moved down for it.
        {-1, 6, 124, 22, 9},     {113, 30, 122, 232, 120},
        // The high-latitude rule under the zone, the buttons moved down again for it.
        {-1, 6, 142, 50, 9},     {114, 58, 140, 204, 60},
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
