// links:
// The templates of the options, view and author pages: size and font, the controls the
// pages look up with their kinds, captions, places and the styles their behaviour rests
// on, labels next to what they label, and no identifier used twice.
#include "tests/unit/rc_template.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Control = RcControl;
using Template = RcTemplate;

Template ReadTemplate(const char* file, const char* name)
{
    return ReadRcTemplate(std::string("dovenar/resources/") + file, name, "dovenar/resources/resource.h");
}

const Control* FindById(const Template& t, int id)
{
    for (const Control& c : t.controls)
        if (c.id == id) return &c;
    return nullptr;
}

const Control* FindByText(const Template& t, const std::string& text)
{
    for (const Control& c : t.controls)
        if (c.text == text) return &c;
    return nullptr;
}

bool Inside(const Control& inner, const Control& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// One control the page relies on, looked up by its identifier.
struct Expected {
    int id;
    const char* kind;
    const char* text;
    std::vector<const char*> styles;      // each must be written
    std::vector<const char*> forbidden;   // none may be written
};

void CheckControls(const Template& t, const std::vector<Expected>& expected)
{
    for (const Expected& e : expected) {
        SCOPED_TRACE("control " + std::to_string(e.id));
        const Control* c = FindById(t, e.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->text, e.text);
        for (const char* s : e.styles) EXPECT_TRUE(HasWord(c->style, s)) << s << " in " << c->style;
        for (const char* s : e.forbidden) EXPECT_FALSE(HasWord(c->style, s)) << s << " in " << c->style;
    }
}

// Every identifier once (the unnamed statics aside); every control within the page
// (a combo box's height is that of its open list, which may reach beyond it).
void CheckIdentifiersAndBounds(const Template& t, int width, int height)
{
    std::set<int> seen;
    for (const Control& c : t.controls) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.id) + " \"" + c.text + "\"");
        if (c.id != -1) {
            EXPECT_TRUE(seen.insert(c.id).second) << "identifier used twice";
        }
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, width);
        if (c.kind != "COMBOBOX") {
            EXPECT_LE(c.y + c.height, height);
        }
    }
}

void CheckHeader(const Template& t, const char* size, int points)
{
    EXPECT_NE(t.header.find(size), std::string::npos) << t.header;
    EXPECT_TRUE(HasWord(t.header, "WS_CHILD") && HasWord(t.header, "WS_VISIBLE")) << t.header;
    EXPECT_NE(t.header.find("FONT " + std::to_string(points) + ", \"MS Sans Serif\""), std::string::npos)
        << t.header;
}

}  // namespace

TEST(OptionsPageTemplate, ControlsLabelsAndStyles)
{
    Template t = ReadTemplate("page_options.rc", "IDD_PT_OPTIONS");
    CheckHeader(t, "IDD_PT_OPTIONS DIALOGEX 0, 0, 420, 187", 8);
    // A sorted box would list "10" before "2" and the towns out of file order.
    CheckControls(t, {
        {100, "EDITTEXT", "", {}, {"ES_MULTILINE", "ES_READONLY"}},
        {101, "EDITTEXT", "", {}, {"ES_MULTILINE", "ES_READONLY"}},
        {102, "COMBOBOX", "", {"CBS_DROPDOWNLIST"}, {"CBS_SORT"}},
        {103, "COMBOBOX", "", {"CBS_DROPDOWNLIST"}, {"CBS_SORT"}},
        {105, "PUSHBUTTON", "Get", {}, {}},
        {106, "EDITTEXT", "", {}, {"ES_MULTILINE", "ES_READONLY"}},
        {108, "DEFPUSHBUTTON", "Create Praying Times", {}, {}},
        {110, "EDITTEXT", "", {}, {"ES_MULTILINE", "ES_READONLY"}},
        {111, "COMBOBOX", "", {"CBS_DROPDOWNLIST"}, {"CBS_SORT"}},
        {112, "PUSHBUTTON", "Save this Town info", {}, {}},
        // The zone chooser can be typed in (the list follows the text), and the
        // summer-time line below it.
        {1200, "COMBOBOX", "", {"CBS_DROPDOWN", "CBS_AUTOHSCROLL", "WS_TABSTOP"}, {"CBS_DROPDOWNLIST", "CBS_SORT"}},
        {1201, "LTEXT", "", {}, {}},
        // "Saved: NAME": a name's "&" is shown as it is, a long name ends in "...".
        {1250, "LTEXT", "", {"SS_NOPREFIX", "SS_ENDELLIPSIS"}, {}},
    });
    CheckIdentifiersAndBounds(t, 420, 187);
    // The zone controls and their label lie between the Year row and "Create Praying
    // Times" in the left column (the combo box's edit part is 12 units high).
    for (const Control& c : t.controls) {
        bool zoneControl = c.id == 1200 || c.id == 1201 || c.text == "Zone";
        if (!zoneControl) continue;
        SCOPED_TRACE(c.kind + " " + std::to_string(c.id));
        int height = c.kind == "COMBOBOX" ? 12 : c.height;
        EXPECT_GE(c.x, 8);
        EXPECT_LE(c.x + c.width, 204);
        EXPECT_GE(c.y, 118);
        EXPECT_LE(c.y + height, 154);
    }
    // "Saved: NAME" lies right under the button, within the right column's strip kept
    // for it.
    const Control* saved = FindById(t, 1250);
    const Control* button = FindById(t, 112);
    EXPECT_TRUE(saved->x >= 216 && saved->x + saved->width <= 412 && saved->y >= 130 && saved->y + saved->height <= 139);
    EXPECT_GE(saved->y, button->y + button->height);

    struct Label { const char* text; const char* kind; } labels[] = {
        {"Geographical Latitude", "GROUPBOX"}, {"Geographical Longitude", "GROUPBOX"},
        {"Time Zone GMT", "LTEXT"}, {" Month ", "LTEXT"}, {" Year ", "LTEXT"},
        {"Town name", "LTEXT"}, {"Select Town", "LTEXT"},
        {"Select your town in the box above. If it is not in the list, enter its name, latitude "
         "and longitude, and click the button below.",
         "LTEXT"},
    };
    for (const Label& l : labels) {
        const Control* c = FindByText(t, l.text);
        ASSERT_NE(c, nullptr) << "\"" << l.text << "\"";
        EXPECT_EQ(c->kind, l.kind) << l.text;
        EXPECT_EQ(c->id, -1) << l.text;
    }
    // Each coordinate box and an example of its own sit in the group box that names it.
    struct Group { const char* caption; int box; const char* example; } groups[] = {
        {"Geographical Latitude", 100, "Example: 42.45"}, {"Geographical Longitude", 101, "Example: 151.21"},
    };
    for (const Group& g : groups) {
        const Control* frame = FindByText(t, g.caption);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(Inside(*FindById(t, g.box), *frame)) << g.caption;
        int hints = 0;
        for (const Control& c : t.controls)
            if (c.text == g.example && Inside(c, *frame)) ++hints;
        EXPECT_EQ(hints, 1) << g.caption;
    }
}

// The convention's controls sit in the right column under "Save this Town info", in
// x 216..412 and y 141..182 (a drop-down box by its closed height), and the "More..."
// dialog has its rule box, six minute boxes, the elevation, OK and Cancel.
TEST(OptionsPageTemplate, ConventionControls)
{
    Template t = ReadTemplate("page_options.rc", "IDD_PT_OPTIONS");
    CheckControls(t, {
        {1220, "COMBOBOX", "", {"CBS_DROPDOWNLIST", "WS_TABSTOP"}, {"CBS_SORT"}},
        {1221, "COMBOBOX", "", {"CBS_DROPDOWNLIST", "WS_TABSTOP"}, {"CBS_SORT"}},
        {1222, "PUSHBUTTON", "More...", {}, {}},
        {1231, "PUSHBUTTON", "My mosque...", {}, {}},
    });
    const int kClosedComboHeight = 12;
    int inRegion = 0;
    for (const Control& c : t.controls) {
        bool convention = (c.id >= 1220 && c.id <= 1249) || c.text == "Method" || c.text == "Asr";
        if (!convention) {
            EXPECT_FALSE(c.x >= 216 && c.y >= 141) << c.kind << " " << c.id << " lies in the convention's region";
            continue;
        }
        ++inRegion;
        int height = c.kind == "COMBOBOX" ? kClosedComboHeight : c.height;
        EXPECT_TRUE(c.x >= 216 && c.x + c.width <= 412 && c.y >= 141 && c.y + height <= 182) << c.id << " " << c.text;
    }
    EXPECT_EQ(inRegion, 6);

    Template more = ReadTemplate("page_options.rc", "IDD_PT_CONVENTION");
    CheckControls(more, {
        {1223, "COMBOBOX", "", {"CBS_DROPDOWNLIST"}, {"CBS_SORT"}},
        {1224, "EDITTEXT", "", {}, {}}, {1225, "EDITTEXT", "", {}, {}}, {1226, "EDITTEXT", "", {}, {}},
        {1227, "EDITTEXT", "", {}, {}}, {1228, "EDITTEXT", "", {}, {}}, {1229, "EDITTEXT", "", {}, {}},
        {1230, "EDITTEXT", "", {}, {}}, {1, "DEFPUSHBUTTON", "OK", {}, {}}, {2, "PUSHBUTTON", "Cancel", {}, {}},
    });

    // "Match my mosque": the timetable typed over several lines, the answer read only,
    // "Use it" only once there is an answer.
    Template match = ReadTemplate("page_options.rc", "IDD_PT_MATCH");
    CheckControls(match, {
        {1232, "EDITTEXT", "", {"ES_MULTILINE", "ES_WANTRETURN", "WS_VSCROLL"}, {"ES_READONLY"}},
        {1233, "PUSHBUTTON", "Find the convention", {}, {}},
        {1234, "EDITTEXT", "", {"ES_MULTILINE", "ES_READONLY", "WS_VSCROLL"}, {}},
        {1, "DEFPUSHBUTTON", "Use it", {"WS_DISABLED"}, {}}, {2, "PUSHBUTTON", "Cancel", {}, {}},
    });
}

TEST(ViewPageTemplate, OneReadOnlyBoxThatScrollsAndDoesNotWrap)
{
    Template t = ReadTemplate("page_text.rc", "IDD_PT_TEXT");
    CheckHeader(t, "IDD_PT_TEXT DIALOGEX 0, 0, 420, 200", 8);
    ASSERT_EQ(t.controls.size(), 4u);   // the box, then the timetable's two buttons and Ramadan's below it
    const Control& box = t.controls[0];
    EXPECT_EQ(box.id, 99);
    EXPECT_EQ(box.kind, "EDITTEXT");
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 1);
    EXPECT_EQ(box.width, 416);
    EXPECT_EQ(box.height, 180);
    for (size_t i = 1; i < t.controls.size(); ++i) {
        EXPECT_EQ(t.controls[i].kind, "PUSHBUTTON");
        EXPECT_GE(t.controls[i].y, box.y + box.height);
    }
    // A vertical scroll bar and automatic horizontal scrolling, which keeps the report's
    // lines whole; no automatic vertical scrolling and no horizontal bar.
    CheckControls(t, {
        {99, "EDITTEXT", "", {"ES_MULTILINE", "ES_READONLY", "WS_BORDER", "WS_VSCROLL", "ES_AUTOHSCROLL"},
         {"ES_AUTOVSCROLL", "WS_HSCROLL"}},
        {1306, "PUSHBUTTON", "Print timetable...", {}, {}},
        {1307, "PUSHBUTTON", "Save as...", {}, {}},
    });
    CheckIdentifiersAndBounds(t, 420, 200);
}

TEST(AuthorPageTemplate, ListViewButtonsAndTexts)
{
    Template t = ReadTemplate("page_author.rc", "IDD_PT_AUTHOR");
    CheckHeader(t, "IDD_PT_AUTHOR DIALOGEX 0, 0, 420, 200", 9);
    const Control* list = FindById(t, 400);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind, "CONTROL");
    EXPECT_EQ(list->className, "SysListView32");
    EXPECT_TRUE(HasWord(list->style, "LVS_REPORT") && HasWord(list->style, "LVS_SINGLESEL")) << list->style;
    EXPECT_EQ(list->x, 17);
    EXPECT_EQ(list->y, 92);
    EXPECT_EQ(list->width, 387);
    EXPECT_EQ(list->height, 63);
    for (int id : {401, 402}) {
        const Control* button = FindById(t, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->kind, "PUSHBUTTON") << id;
        EXPECT_FALSE(button->text.empty()) << id;
    }
    const Control* icon = FindByText(t, "IDI_APPICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->kind, "ICON");
    for (const char* text : {"Dovenar software", "VERSION: 1.10"}) {
        const Control* c = FindByText(t, text);
        ASSERT_NE(c, nullptr) << text;
        EXPECT_EQ(c->kind, "LTEXT") << text;
    }
    // The group box goes around everything else on the page.
    const Control* frame = nullptr;
    for (const Control& c : t.controls)
        if (c.kind == "GROUPBOX") frame = &c;
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->text.empty());
    for (const Control& c : t.controls) {
        if (&c != frame) {
            EXPECT_TRUE(Inside(c, *frame)) << c.kind << " " << c.text;
        }
    }
    CheckIdentifiersAndBounds(t, 420, 200);
}

// No two controls of the options page cover each other (a group box holds others; a
// combo box counts with its closed height of 12), so that buttons added for one feature
// ("Congregation...", "My mosque...") never land on another's.
TEST(PageTemplates, NoControlsOverlap)
{
    struct Page { const char* file; const char* name; } pages[] = {
        {"page_options.rc", "IDD_PT_OPTIONS"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        Template t = ReadTemplate(page.file, page.name);
        ASSERT_FALSE(t.controls.empty());
        std::vector<Control> boxes;
        for (Control c : t.controls) {
            if (c.kind == "GROUPBOX") continue;
            if (c.kind == "COMBOBOX") c.height = 12;
            boxes.push_back(c);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Control& a = boxes[i];
                const Control& b = boxes[j];
                bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                             b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << a.kind << " " << a.id << " \"" << a.text << "\" and " << b.kind << " " << b.id
                                   << " \"" << b.text << "\"";
            }
    }
}
