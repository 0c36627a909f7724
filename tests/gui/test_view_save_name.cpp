// The view page's "Save as" dialog proposes the name of what is chosen in its list of
// types: the year's for the year's kinds, the month's for the others, while the dialog
// is open; a name the user typed stays through a change of type.
// clock: 2027-02-10 10:00:00 Europe/Zagreb
#include "tests/gui/chosen_place.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>

// The common file dialog's file name box and its list of types.
static const int kFileNameBox = 1152;    // edt1
static const int kFileNameCombo = 1148;  // cmb13, where the dialog has it
static const int kTypeList = 1136;       // cmb1
// Places in the dialog's list of types, as the view page offers them.
static const int kMonthPage = 0, kYearPage = 1, kSpreadsheet = 2, kYearChart = 5;

static std::string NameInBox(HWND box)
{
    char text[MAX_PATH] = "";
    GetText(box, text, sizeof text);
    return text;
}

// Chooses a type in the dialog and waits for the name box to say `expected`; the name it
// says in the end.
static std::string NameAfterChoosing(HWND types, HWND box, int type, const char* expected)
{
    ChooseComboItem(types, type);
    std::string name;
    WaitFor([&] { return (name = NameInBox(box)) == expected; }, 3000);
    return name;
}

static void TheYearsKindsProposeTheYearsName()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND options = FindPage(tab);
    REQUIRE(options != nullptr);
    Click(GetDlgItem(options, IDC_CREATE_REPORT));   // February 2027, the clock's month
    HWND view = nullptr;
    REQUIRE(WaitFor([&] { return (view = FindPage(tab)) != nullptr && GetDlgItem(view, IDC_SAVE_TIMETABLE); }));

    PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
    HWND dialog = nullptr;
    REQUIRE(WaitFor([&] { return (dialog = FindTopWindow(program.process.dwProcessId, "#32770", "Save As")) != nullptr; }));
    HWND types = FindControl(dialog, kTypeList);
    HWND box = FindControl(dialog, kFileNameBox);
    if (box == nullptr) box = FindControl(dialog, kFileNameCombo);
    REQUIRE(types != nullptr && box != nullptr);
    CHECK_STREQ(NameInBox(box).c_str(), "prayer-times-2027-02");

    struct Step {
        int type;
        const char* name;
    };
    const Step steps[] = {
        {kYearPage, "prayer-times-2027"},
        {kMonthPage, "prayer-times-2027-02"},
        {kYearChart, "prayer-times-2027"},
        {kSpreadsheet, "prayer-times-2027-02"},
        {kYearPage, "prayer-times-2027"},
    };
    for (const Step& s : steps) {
        std::string name = NameAfterChoosing(types, box, s.type, s.name);
        if (!CHECK_STREQ(name.c_str(), s.name)) std::printf("  type %d: the box says \"%s\"\n", s.type, name.c_str());
    }
    CHECK(SaveScreenshot(dialog, "view_save_as_year"));

    // Saved as proposed: the year's page under the year's name.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    REQUIRE(WaitFor([&] { return !IsWindow(dialog); }));
    // Read until it is whole: under load the program may still be writing it.
    std::string text;
    if (!CHECK(WaitFor([&] {
            text = FileText(program.directory, "prayer-times-2027.html");
            return text.find("The year 2027 at a glance") != std::string::npos;
        })))
        std::printf("  prayer-times-2027.html begins: %.120s\n", text.c_str());

    // A name of the user's own is kept when the type changes.
    PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
    REQUIRE(WaitFor([&] { return (dialog = FindTopWindow(program.process.dwProcessId, "#32770", "Save As")) != nullptr; }));
    types = FindControl(dialog, kTypeList);
    box = FindControl(dialog, kFileNameBox);
    if (box == nullptr) box = FindControl(dialog, kFileNameCombo);
    REQUIRE(types != nullptr && box != nullptr);
    SetText(box, "our mosque");
    ChooseComboItem(types, kYearPage);
    Sleep(300);   // time for a change that must not come
    CHECK_STREQ(NameInBox(box).c_str(), "our mosque");
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    REQUIRE(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"TheYearsKindsProposeTheYearsName", TheYearsKindsProposeTheYearsName},
};
GUI_TEST_MAIN(kTests)
