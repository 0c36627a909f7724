// The options page's "Congregation..." dialog: the rules typed are checked (a wrong box
// is named and keeps the dialog open), kept in the settings file's block after the
// 280-byte record, and shown again after a restart; a reminder at a congregation time
// watched as it fires.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/chosen_place.h"
#include "tests/gui/congregation_steps.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/tray_balloon.h"

#include "dovenar/resources/resource.h"

#include <cstring>
#include <string>

static const char kCaption[] = "Congregation times";

static std::string Text(HWND window, int id)
{
    char text[256];
    GetText(GetDlgItem(window, id), text, sizeof text);
    return text;
}

static HWND OpenCongregation(TestProgram* program)
{
    HWND page = FindPage(GetDlgItem(program->window, IDC_TAB));
    if (!CHECK(page != nullptr && GetDlgItem(page, IDC_CONGREGATION) != nullptr)) return nullptr;
    PostClick(GetDlgItem(page, IDC_CONGREGATION));
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = FindTopWindow(program->process.dwProcessId, "#32770", kCaption)) != nullptr; });
    CHECK(dialog != nullptr);
    return dialog;
}

static void TheRulesAreCheckedKeptAndShownAgain()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND dialog = OpenCongregation(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST).c_str(), "");   // none by default
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST), "+20");
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + 1), "13:30/10");
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + 2), "8pm");
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + 3), "18:00@1-3,21:00/5@4-9,18:30@10-12");
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + 4), "20:00");
    SetText(GetDlgItem(dialog, IDC_IQAMAH_ROUND), "5");
    SetText(GetDlgItem(dialog, IDC_JUMUAH_TIMES), "13:15,14:00");
    SetText(GetDlgItem(dialog, IDC_MOSQUE_NAME), "  Mosqu\xE9" "e de Zagreb ");   // é in Windows-1252
    SetText(GetDlgItem(dialog, IDC_MOSQUE_ADDRESS), "Gavellina 40, 10000 Zagreb");
    SetText(GetDlgItem(dialog, IDC_MOSQUE_NOTES), "Jumu'ah\tkhutbah in Croatian");
    CHECK(SaveScreenshot(dialog, "congregation_dialog"));

    // "8pm" for Asr: the box is named, the dialog stays.
    PostClick(GetDlgItem(dialog, IDOK));
    HWND box = WaitForOwnedBox(&program, dialog);
    REQUIRE(box != nullptr);
    char message[256];
    GetMessageBoxText(box, message, sizeof message);
    CHECK(std::strncmp(message, "Asr: type +MINUTES", 18) == 0);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return FindTopWindow(program.process.dwProcessId, "#32770", kCaption) == dialog; }));
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST + 2), "");
    PostClick(GetDlgItem(dialog, IDOK));
    CHECK(WaitFor([&] { return FindTopWindow(program.process.dwProcessId, "#32770", kCaption) == nullptr; }));
    CHECK(SaveScreenshot(program.window, "options_page_congregation"));
    CHECK(CloseProgram(&program));

    // The block after the place record holds the rules as the command line spells them.
    std::string settings = FileText(program.directory, "varkel.cfg");
    CHECK(settings.size() > 280);
    CHECK(settings.find("fajr=+20,dhuhr=13:30/10,maghrib=18:00@1-3,21:00/5@4-9,18:30@10-12,isha=20:00", 280) !=
          std::string::npos);
    CHECK(settings.find("13:15,14:00", 280) != std::string::npos);
    // The mosque's lines in UTF-8, trimmed, the tab a space.
    CHECK(settings.find("Mosqu\xC3\xA9" "e de Zagreb", 280) != std::string::npos);
    CHECK(settings.find("Gavellina 40, 10000 Zagreb", 280) != std::string::npos);
    CHECK(settings.find("Jumu'ah khutbah in Croatian", 280) != std::string::npos);

    char exe[MAX_PATH];
    REQUIRE(JoinPath(exe, program.directory, "dovenar.exe"));
    TestProgram again;
    REQUIRE(StartProgram(&again, exe, program.directory, "Dovenar", "Dovenar"));
    dialog = OpenCongregation(&again);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST).c_str(), "+20");
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST + 1).c_str(), "13:30/10");
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST + 2).c_str(), "");
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST + 3).c_str(), "18:00@1-3,21:00/5@4-9,18:30@10-12");
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_FIRST + 4).c_str(), "20:00");
    CHECK_STREQ(Text(dialog, IDC_IQAMAH_ROUND).c_str(), "5");
    CHECK_STREQ(Text(dialog, IDC_JUMUAH_TIMES).c_str(), "13:15,14:00");
    CHECK_STREQ(Text(dialog, IDC_MOSQUE_NAME).c_str(), "Mosqu\xE9" "e de Zagreb");
    CHECK_STREQ(Text(dialog, IDC_MOSQUE_NOTES).c_str(), "Jumu'ah khutbah in Croatian");
    // Cancel keeps what was kept.
    SetText(GetDlgItem(dialog, IDC_IQAMAH_FIRST), "+99");
    PostClick(GetDlgItem(dialog, IDCANCEL));
    CHECK(WaitFor([&] { return FindTopWindow(again.process.dwProcessId, "#32770", kCaption) == nullptr; }));
    CHECK(CloseProgram(&again));
    CHECK(FileText(program.directory, "varkel.cfg").find("fajr=+20,", 280) != std::string::npos);
}

// Sampletown (45.49 N, 15.59 E, UTC+1) on 20 March 2024: Dhuhr at 12:06:04, shown 12:06,
// so "dhuhr=+10" is 12:16:00. Started at 12:15:30, the rule typed in the dialog and
// "Also at the congregation times" ticked (Dhuhr is among the chosen times by default),
// the balloon comes at 12:16 and names the congregation's time; the page lists it.
static void ACongregationReminderFires()
{
    REQUIRE(SetClockForNextStart(2024, 3, 20, 12, 15, 30));
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));   // reminders are for a chosen place
    const char* const boxes[5] = {"", "+10", "", "", ""};
    REQUIRE(SetCongregationTimes(&program, boxes, ""));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    const int kTodayTab = 5;
    SelectTab(tab, kTodayTab);
    HWND page = nullptr;
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr && GetDlgItem(page, IDC_TODAY_NEXT) != nullptr; }));
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_IQAMAH1 + 2) == "12:16"; }));
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 2), BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(GetDlgItem(page, IDC_REMIND_CONGREGATION));
    CHECK_STREQ(Text(page, IDC_TODAY_REMINDED).c_str(), "");   // nothing before its time
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_REMINDED) == "Reminded: Dhuhr congregation 12:16"; }, 60000));
    HWND balloon = nullptr;
    CHECK(WaitFor([&] { return (balloon = FindBalloonSaying("Dhuhr congregation at 12:16")) != nullptr; }, 20000));
    if (balloon != nullptr) {
        Sleep(300);
        CHECK(SaveScreenshot(balloon, "congregation_reminder_balloon"));
    }
    CHECK(SaveScreenshot(program.window, "today_page_congregation_reminded"));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"ACongregationReminderFires", ACongregationReminderFires},
    {"TheRulesAreCheckedKeptAndShownAgain", TheRulesAreCheckedKeptAndShownAgain},
};
GUI_TEST_MAIN(kTests)
