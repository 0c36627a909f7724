// The view page's timetable: "Save as" writes the month (or the year) in the format
// chosen in the standard dialog; without a report the user is told to make one first.
// clock: 2024-03-20 10:00:00 Europe/Zagreb
#include "tests/gui/chosen_place.h"
#include "tests/gui/congregation_steps.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

static const int kViewTab = 1;
// The common file dialog's file name box and its list of types.
static const int kFileNameBox = 1152;    // edt1
static const int kFileNameCombo = 1148;  // cmb13, where the dialog has it
static const int kTypeList = 1136;       // cmb1

static std::string FileText(const char* path)
{
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, &bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

static HWND OpenViewWithReport(TestProgram* program)
{
    HWND tab = GetDlgItem(program->window, IDC_TAB);
    HWND options = FindPage(tab);
    if (options == nullptr) return nullptr;
    Click(GetDlgItem(options, IDC_CREATE_REPORT));
    HWND view = nullptr;
    WaitFor([&] {
        view = FindPage(tab);
        return view != nullptr && GetDlgItem(view, IDC_SAVE_TIMETABLE) != nullptr;
    });
    return view;
}

// Answers the Save As dialog with a file name and a type (index in its list).
static bool AnswerSaveAs(TestProgram* program, const char* path, int type)
{
    HWND dialog = nullptr;
    if (!WaitFor([&] { return (dialog = FindTopWindow(program->process.dwProcessId, "#32770", "Save As")) != nullptr; }))
        return false;
    HWND types = FindControl(dialog, kTypeList);
    if (types == nullptr) return false;
    ChooseComboItem(types, type);
    HWND name = FindControl(dialog, kFileNameBox);
    if (name == nullptr) name = FindControl(dialog, kFileNameCombo);
    if (name == nullptr) return false;
    SetText(name, path);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return WaitFor([&] { return !IsWindow(dialog); });
}

static void SavingTheMonthInEachFormat()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND view = OpenViewWithReport(&program);
    REQUIRE(view != nullptr);

    struct Case {
        const char* name;
        int type;
        const char* start;   // what the file begins with
        const char* inside;  // and something it holds
    };
    const Case cases[] = {
        {"month.html", 0, "<!DOCTYPE html>", "Prayer times for Sampletown \xE2\x80\x94 March 2024"},
        {"year.html", 1, "<!DOCTYPE html>", "The year 2024 at a glance"},
        {"times", 2, "date,weekday,hijri_date,fajr,", "2024-03-20,Wednesday,1445-09-10,"},
        {"times.json", 3, "[\n{\"date\":\"2024-03-01\"", "\"zone\":\"+01:00\""},
        {"times.ics", 4, "BEGIN:VCALENDAR\r\n", "UID:20240320-fajr-+04549+001559@dovenar\r\n"},
        {"chart.svg", 5, "<?xml", "<path"},
    };
    for (const Case& c : cases) {
        char path[MAX_PATH];
        REQUIRE(JoinPath(path, program.directory, c.name));
        PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
        REQUIRE(AnswerSaveAs(&program, path, c.type));
        // A name without an extension gets the chosen format's.
        std::string saved = std::string(path) + (std::strchr(c.name, '.') ? "" : ".csv");
        // Read once it can be read: under load the program may still hold it a moment.
        std::string text;
        CHECK(WaitFor([&] { return (text = FileText(saved.c_str())) != "<missing>" && !text.empty(); }));
        if (!CHECK(text.rfind(c.start, 0) == 0) || !CHECK(text.find(c.inside) != std::string::npos))
            std::printf("  %s begins: %.120s\n", c.name, text.c_str());
    }
    CHECK(SaveScreenshot(program.window, "view_page_timetable_buttons"));
    CHECK(CloseProgram(&program));
}

// "Save this Town info" changes the place in use without a new report: "Save as" still
// makes the timetable of the report's own place, clock and month.
static void SaveAsKeepsTheReportsPlace()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND view = OpenViewWithReport(&program);
    REQUIRE(view != nullptr);
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    SelectTab(tab, 0);
    HWND options = nullptr;
    REQUIRE(WaitFor([&] { return (options = FindPage(tab)) != nullptr && GetDlgItem(options, IDC_SAVE_TOWN); }));
    SetText(GetDlgItem(options, IDC_TOWN_NAME), "Elsewhere");
    SetText(GetDlgItem(options, IDC_LATITUDE), "10.25");
    SetText(GetDlgItem(options, IDC_LONGITUDE), "20.5");
    Click(GetDlgItem(options, IDC_SAVE_TOWN));
    char saved[128] = "";
    CHECK(WaitFor([&] {
        GetDlgItemTextA(options, IDC_SAVED_TOWN, saved, sizeof saved);
        return std::strstr(saved, "Elsewhere") != nullptr;
    }));
    SelectTab(tab, kViewTab);
    REQUIRE(WaitFor([&] { return (view = FindPage(tab)) != nullptr && GetDlgItem(view, IDC_SAVE_TIMETABLE); }));
    char path[MAX_PATH];
    REQUIRE(JoinPath(path, program.directory, "kept.json"));
    PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
    REQUIRE(AnswerSaveAs(&program, path, 3));
    std::string text;
    CHECK(WaitFor([&] { return (text = FileText(path)) != "<missing>" && !text.empty(); }));
    if (!CHECK(text.rfind("[\n{\"date\":\"2024-03-01\",\"latitude\":45.49,\"longitude\":15.59,", 0) == 0))
        std::printf("  kept.json begins: %.160s\n", text.c_str());
    CHECK(text.find("10.25") == std::string::npos);
    CHECK(CloseProgram(&program));
}

static void WithoutAReportTheUserIsTold()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    SelectTab(tab, kViewTab);
    HWND view = nullptr;
    REQUIRE(WaitFor([&] { return (view = FindPage(tab)) != nullptr && GetDlgItem(view, IDC_PRINT_TIMETABLE); }));
    PostClick(GetDlgItem(view, IDC_PRINT_TIMETABLE));
    HWND box = WaitForMessageBox(&program);
    REQUIRE(box != nullptr);
    char text[256];
    GetMessageBoxText(box, text, sizeof text);
    CHECK(std::strstr(text, "Create the month's praying times first") != nullptr);
    DismissMessageBox(box);
    char printed[MAX_PATH];
    REQUIRE(JoinPath(printed, program.directory, "timetable.html"));
    CHECK(!FileExists(printed));
    CHECK(CloseProgram(&program));
}

// Congregation times set in the options page's dialog come out in the saved month: a
// column beside each prayer in the CSV and the page, the Friday prayers on Fridays; the
// mosque's name typed there heads the month's page.
static void TheCongregationTimesInTheSavedMonth()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    const char* const boxes[5] = {"+20", "", "", "", ""};
    REQUIRE(SetCongregationTimes(&program, boxes, "13:15", "Zagreb Mosque & Islamic Centre"));
    HWND view = OpenViewWithReport(&program);
    REQUIRE(view != nullptr);
    char path[MAX_PATH];
    REQUIRE(JoinPath(path, program.directory, "congregation.csv"));
    PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
    REQUIRE(AnswerSaveAs(&program, path, 2));
    std::string text;
    CHECK(WaitFor([&] { return (text = FileText(path)) != "<missing>" && !text.empty(); }));
    CHECK(text.rfind("date,weekday,hijri_date,fajr,sunrise,dhuhr,asr,maghrib,isha,fajr_iqamah,dhuhr_iqamah,"
                     "asr_iqamah,maghrib_iqamah,isha_iqamah,jumuah\r\n", 0) == 0);
    // Friday 22 March: Fajr as the report has it (04:11), its congregation 20 minutes later.
    size_t friday = text.find("2024-03-22,Friday,");
    REQUIRE(friday != std::string::npos);
    std::string line = text.substr(friday, text.find("\r\n", friday) - friday);
    int hours = 0, minutes = 0, iqamahHours = 0, iqamahMinutes = 0;
    CHECK(std::sscanf(line.c_str() + 29, "%d:%d", &hours, &minutes) == 2);
    CHECK(std::sscanf(line.c_str() + 65, "%d:%d", &iqamahHours, &iqamahMinutes) == 2);
    CHECK_EQ(iqamahHours * 60 + iqamahMinutes, hours * 60 + minutes + 20);
    CHECK(line.size() > 6 && line.substr(line.size() - 6) == ",13:15");
    std::printf("  %s\n", line.c_str());
    REQUIRE(JoinPath(path, program.directory, "congregation.html"));
    PostClick(GetDlgItem(view, IDC_SAVE_TIMETABLE));
    REQUIRE(AnswerSaveAs(&program, path, 0));
    CHECK(WaitFor([&] { return FileExists(path); }));
    text = FileText(path);
    if (!CHECK(text.find("<p class=\"name\">Zagreb Mosque &amp; Islamic Centre</p>\n</div>\n<h1>") != std::string::npos))
        std::printf("  congregation.html: %.200s\n", text.c_str() + std::min(text.size(), text.find("<body>")));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"SavingTheMonthInEachFormat", SavingTheMonthInEachFormat},
    {"SaveAsKeepsTheReportsPlace", SaveAsKeepsTheReportsPlace},
    {"TheCongregationTimesInTheSavedMonth", TheCongregationTimesInTheSavedMonth},
    {"WithoutAReportTheUserIsTold", WithoutAReportTheUserIsTold},
};
GUI_TEST_MAIN(kTests)
