// links:
// The animation page's template: every control in template order with its identifier,
// text, class, place and the styles the page relies on; no identifier used twice.
#include "tests/unit/rc_template.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

bool HasStyles(const std::string& styles, const std::vector<const char*>& wanted)
{
    for (const char* w : wanted) {
        if (!HasWord(styles, w)) return false;
    }
    return true;
}

}  // namespace

TEST(AnimationPageTemplate, ControlsInTemplateOrder)
{
    struct Expected {
        int id;
        const char* text;
        const char* className;
        int x, y, width, height;
        std::vector<const char*> styles;
    } expected[] = {
        {301, "", "Static", 5, 27, 410, 74, {"SS_OWNERDRAW", "SS_SUNKEN"}},
        {-1, "MAN", "Static", 207, 17, 20, 8, {}},
        {-1, "WOMAN", "Static", 300, 17, 32, 8, {}},
        {-1, "Praying animation", "Static", 20, 17, 60, 9, {}},
        {304, "Re / Start", "Button", 5, 184, 42, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {305, "Pause", "Button", 49, 184, 36, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {-1, "Speed:", "Static", 89, 187, 23, 8, {}},
        {308, "", "ComboBox", 112, 184, 40, 60, {"CBS_DROPDOWNLIST", "WS_VSCROLL", "WS_TABSTOP"}},
        {306, "", "Edit", 155, 184, 22, 13, {"WS_BORDER", "WS_TABSTOP"}},
        {-1, "ms per step", "Static", 179, 187, 40, 8, {}},
        {307, "Apply delay time", "Button", 219, 184, 60, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {309, "Step by step", "Button", 283, 185, 54, 12, {"BS_AUTOCHECKBOX", "WS_TABSTOP"}},
        {310, "< Back", "Button", 339, 184, 37, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {311, "Next >", "Button", 378, 184, 37, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {300, "", "ComboBox", 5, 3, 410, 118,
         {"CBS_DROPDOWNLIST", "CBS_OWNERDRAWFIXED", "CBS_HASSTRINGS", "WS_VSCROLL", "WS_TABSTOP"}},
        {312, "", "Edit", 5, 101, 410, 41,
         {"ES_MULTILINE", "ES_RIGHT", "ES_READONLY", "ES_AUTOVSCROLL", "WS_VSCROLL", "WS_BORDER", "WS_TABSTOP"}},
        {302, "", "Edit", 5, 142, 410, 20,
         {"ES_MULTILINE", "ES_READONLY", "ES_AUTOVSCROLL", "WS_VSCROLL", "WS_BORDER", "WS_TABSTOP"}},
        {303, "", "Edit", 5, 162, 410, 20,
         {"ES_MULTILINE", "ES_READONLY", "ES_AUTOVSCROLL", "WS_VSCROLL", "WS_BORDER", "WS_TABSTOP"}},
    };
    RcTemplate t = ReadRcTemplate("dovenar/resources/page_animation.rc", "IDD_PT_ANIMATION",
                                  "dovenar/resources/page_animation_ids.h");
    const std::string& header = t.header;
    const std::vector<RcControl>& controls = t.controls;
    EXPECT_NE(header.find("IDD_PT_ANIMATION DIALOGEX 0, 0, 420, 200"), std::string::npos);
    EXPECT_TRUE(HasStyles(header, {"WS_CHILD", "WS_VISIBLE"}));
    EXPECT_NE(header.find("FONT 8, \"MS Sans Serif\""), std::string::npos);
    ASSERT_EQ(controls.size(), sizeof expected / sizeof expected[0]);
    std::set<int> seen;
    for (size_t i = 0; i < controls.size(); ++i) {
        const RcControl& c = controls[i];
        const Expected& e = expected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(e.id) + ")");
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.className, e.className);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.width, e.width);
        EXPECT_EQ(c.height, e.height);
        EXPECT_TRUE(HasStyles(c.style, e.styles)) << c.style;
        EXPECT_EQ(c.style.find("CBS_SORT"), std::string::npos);
        if (c.id != -1) {
            EXPECT_TRUE(seen.insert(c.id).second) << "identifier used twice";
        }
    }
    EXPECT_EQ(controls[8].exStyle, "WS_EX_CLIENTEDGE");   // the delay edit's sunken edge
    // The panels wrap: a horizontal scroll would cut long lines at the right edge.
    // The Arabic panel reads right to left.
    EXPECT_TRUE(HasWord(controls[15].exStyle, "WS_EX_RTLREADING")) << controls[15].exStyle;
    for (size_t panel : {15u, 16u, 17u}) {
        EXPECT_FALSE(HasWord(controls[panel].style, "ES_AUTOHSCROLL")) << controls[panel].style;
        EXPECT_FALSE(HasWord(controls[panel].style, "WS_HSCROLL")) << controls[panel].style;
    }
}
