// The praying times calculation page: the place (typed, chosen from the town list, or
// the time zone taken from the system), the town list, and the month's report.
#include "dovenar/report/monthly_report.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/place_input.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/town_list.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

// The month the report is made for: the local clock's when the page is created, then
// what the month and year boxes choose.
struct ReportMonth {
    int year;
    int month;
};
static ReportMonth ReportDate;
// The year of the first item of the year box (the local clock's year at creation).
static int FirstListedYear;

static const int kListedYears = 20;              // items of the year box
static const int kReportTabIndex = 1;            // "Praying times view"
static const int kCoordinateTextLength = 32;     // longest coordinate text taken
static const int kTimeZoneTextLength = 8;        // longest time-zone text taken
static const int kMessageSize = 400;

// ---- Reading the boxes ------------------------------------------------------------

// The whole text of a box, when it fits `size` with its NUL. A box filled past its limit
// (the limit binds typing, not WM_SETTEXT) is refused rather than read cut short.
static bool ReadBoxText(HWND page, int id, char* text, int size)
{
    HWND box = GetDlgItem(page, id);
    int length = GetWindowTextLengthA(box);
    text[0] = '\0';
    if (length >= size) return false;
    GetWindowTextA(box, text, size);
    return true;
}

static void ShowError(HWND page, const char* message)
{
    MessageBoxA(page, message, ProductName, MB_OK | MB_ICONERROR);
}

// Shows the message of a refused box and puts the focus into that box. The focus goes
// there before the message too: the main window keeps the focus it had when the message
// box took over and gives it back when it is active again, which may come later.
static void RefuseBox(HWND page, int id, const char* message)
{
    WPARAM box = reinterpret_cast<WPARAM>(GetDlgItem(page, id));
    SendMessageA(page, WM_NEXTDLGCTL, box, TRUE);
    ShowError(page, message);
    SendMessageA(page, WM_NEXTDLGCTL, box, TRUE);
}

static int BoxOfField(PlaceField field)
{
    switch (field) {
    case kPlaceFieldLatitude: return IDC_LATITUDE;
    case kPlaceFieldLongitude: return IDC_LONGITUDE;
    default: return IDC_TIME_ZONE;
    }
}

// Checks latitude, longitude and (with withTimeZone) the time zone of the page. On a
// refused field it shows the field's message and returns false; nothing is changed.
static bool ReadPlace(HWND page, bool withTimeZone, PlaceInput* place)
{
    char latitude[kCoordinateTextLength + 1], longitude[kCoordinateTextLength + 1];
    char timeZone[kTimeZoneTextLength + 1];
    // A text too long for its buffer comes back empty, and the check refuses it.
    ReadBoxText(page, IDC_LATITUDE, latitude, sizeof latitude);
    ReadBoxText(page, IDC_LONGITUDE, longitude, sizeof longitude);
    if (withTimeZone) ReadBoxText(page, IDC_TIME_ZONE, timeZone, sizeof timeZone);
    PlaceField refused = CheckPlaceInput(latitude, longitude, withTimeZone ? timeZone : nullptr, place);
    if (refused == kPlaceFieldNone) return true;
    RefuseBox(page, BoxOfField(refused), PlaceFieldMessage(refused));
    return false;
}

// The town name in IDC_TOWN_NAME for a line of the town list (at most 99 characters, no ';');
// on a refusal the message is shown.
static bool ReadTownName(HWND page, char* name, int size)
{
    TownNameCheck check = kTownNameTooLong;
    if (ReadBoxText(page, IDC_TOWN_NAME, name, size)) check = CheckTownName(name);
    if (check == kTownNameGood) return true;
    RefuseBox(page, IDC_TOWN_NAME, TownNameMessage(check));
    return false;
}

static void SetTownName(const char* name)
{
    memset(CurrentLocation.townName, 0, sizeof CurrentLocation.townName);
    strncpy(CurrentLocation.townName, name, sizeof CurrentLocation.townName - 1);
}

// ---- Showing the place --------------------------------------------------------------

static void ShowCoordinate(HWND page, int id, double value)
{
    char text[kCoordinateTextLength + 1];
    FormatCoordinate(value, text, sizeof text);
    SetDlgItemTextA(page, id, text);
}

static void ShowTimeZone(HWND page)
{
    char text[16];
    snprintf(text, sizeof text, "%d", (int)CurrentLocation.timeZone);
    SetDlgItemTextA(page, IDC_TIME_ZONE, text);
}

static void ShowTown(HWND page)
{
    SetDlgItemTextA(page, IDC_TOWN_NAME, CurrentLocation.townName);
    ShowCoordinate(page, IDC_LATITUDE, CurrentLocation.latitude);
    ShowCoordinate(page, IDC_LONGITUDE, CurrentLocation.longitude);
}

// ---- The town box -------------------------------------------------------------------

// Adds one town of the file to the box; the item remembers the town's line.
static bool AddTownItem(const TownEntry& entry, void* context)
{
    HWND box = static_cast<HWND>(context);
    LRESULT item = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name));
    if (item >= 0) SendMessageA(box, CB_SETITEMDATA, item, entry.lineIndex);
    return true;
}

// Fills the town box from the town list file and returns the box position of the last
// town equal to CurrentLocation, or -1 when none is.
static int LoadTownList(HWND townBox)
{
    if (!ReadTownList(TownListPath, AddTownItem, townBox)) return -1;
    return FindLastEqualTown(TownListPath, CurrentLocation.townName, CurrentLocation.latitude,
                             CurrentLocation.longitude);
}

// Takes the town of the chosen box item (its file line) into CurrentLocation.
static bool ReadTownAt(HWND townBox, int position)
{
    if (position < 0) return false;
    LRESULT line = SendMessageA(townBox, CB_GETITEMDATA, position, 0);
    TownEntry entry;
    if (line == CB_ERR || !ReadTownLine(TownListPath, (int)line, &entry)) return false;
    SetTownName(entry.name);
    CurrentLocation.latitude = entry.latitude;
    CurrentLocation.longitude = entry.longitude;
    return true;
}

// A data file's path that did not fit its buffer was left empty at start-up: say so,
// naming the directory, instead of trying a file without a name.
static bool DataPathFits(HWND page, const char* path, const char* fileName)
{
    if (path[0] != '\0') return true;
    char message[kMessageSize + kShellPathSize];
    snprintf(message, sizeof message,
             "Can not use the file %s in the folder %s: its path would be longer than %d characters.",
             fileName, ProgramDirectory, kShellPathSize - 1);
    ShowError(page, message);
    return false;
}

// Appends the town of CurrentLocation to the town list, reporting a duplicate or a failure.
static void AppendTown(HWND page)
{
    if (!DataPathFits(page, TownListPath, "ptdata.txt")) return;
    char message[kMessageSize];
    SafeFileStatus status = kSafeFileWritten;
    switch (AppendTownLine(TownListPath, CurrentLocation.townName, CurrentLocation.latitude,
                           CurrentLocation.longitude, &status)) {
    case kTownAppended:
        break;
    case kTownAlreadyListed:
        ShowError(page, "This Town information already exist");
        break;
    case kTownNameRefused:
        ShowError(page, TownNameMessage(CheckTownName(CurrentLocation.townName)));
        break;
    case kTownListBusy:
        snprintf(message, sizeof message,
                 "Can not save the town in the file %s: another program is changing it. Try again in a moment.",
                 TownListPath);
        ShowError(page, message);
        break;
    case kTownWriteFailed:
        snprintf(message, sizeof message, "Can not save the town in the file %s: %s", TownListPath,
                 SafeFileStatusText(status));
        ShowError(page, message);
        break;
    }
}

// ---- The month and year boxes -------------------------------------------------------

static void AddNumberItem(HWND box, int number, int itemData)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    LRESULT item = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (item >= 0) SendMessageA(box, CB_SETITEMDATA, item, itemData);
}

static void FillMonthAndYear(HWND page)
{
    HWND monthBox = GetDlgItem(page, IDC_MONTH);
    for (int month = 1; month <= 12; ++month) AddNumberItem(monthBox, month, month - 1);
    SendMessageA(monthBox, CB_SETCURSEL, ReportDate.month - 1, 0);

    HWND yearBox = GetDlgItem(page, IDC_YEAR);
    for (int i = 0; i < kListedYears; ++i) AddNumberItem(yearBox, FirstListedYear + i, i);
    SendMessageA(yearBox, CB_SETCURSEL, 0, 0);
}

// The item data of the chosen item of a box, or -1 when none is chosen.
static int ChosenItemData(HWND page, int id)
{
    HWND box = GetDlgItem(page, id);
    LRESULT item = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR) return -1;
    LRESULT data = SendMessageA(box, CB_GETITEMDATA, item, 0);
    return data == CB_ERR ? -1 : (int)data;
}

// ReportDate from the month and year boxes (a box without a choice keeps its part).
static void TakeChosenMonth(HWND page)
{
    int month = ChosenItemData(page, IDC_MONTH);
    int year = ChosenItemData(page, IDC_YEAR);
    if (month >= 0 && month < 12) ReportDate.month = month + 1;
    if (year >= 0 && year < kListedYears) ReportDate.year = FirstListedYear + year;
}

// ---- Messages -----------------------------------------------------------------------

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    SYSTEMTIME now;
    GetLocalTime(&now);
    ReportDate.year = now.wYear;
    ReportDate.month = now.wMonth;
    FirstListedYear = now.wYear;
    FillMonthAndYear(page);

    HWND townBox = GetDlgItem(page, IDC_TOWN_LIST);
    SendMessageA(townBox, CB_SETCURSEL, LoadTownList(townBox), 0);

    SendDlgItemMessageA(page, IDC_LATITUDE, EM_LIMITTEXT, kCoordinateTextLength, 0);
    SendDlgItemMessageA(page, IDC_LONGITUDE, EM_LIMITTEXT, kCoordinateTextLength, 0);
    SendDlgItemMessageA(page, IDC_TIME_ZONE, EM_LIMITTEXT, kTimeZoneTextLength, 0);
    SendDlgItemMessageA(page, IDC_TOWN_NAME, EM_LIMITTEXT, kTypedTownNameLength, 0);
    ShowTown(page);
    ShowTimeZone(page);
    return 1;
}

// "Get": the time zone of the system, in whole hours (a half hour is lost).
static LRESULT OnGetTimeZone(HWND page, WORD, HWND)
{
    TIME_ZONE_INFORMATION zone;
    DWORD answer = GetTimeZoneInformation(&zone);
    if (answer == TIME_ZONE_ID_INVALID) {
        ShowError(page, "Can get time zone");
        return 1;
    }
    long minutes;
    if (answer == TIME_ZONE_ID_DAYLIGHT) {
        ShowError(page, "TIME_ZONE_ID_DAYLIGHT");
        minutes = zone.Bias + zone.DaylightBias;
    } else {
        minutes = zone.Bias + zone.StandardBias;
    }
    // The bias is what is added to local time to get UTC; C's division cuts toward zero.
    CurrentLocation.timeZone = -(minutes / 60);
    ShowTimeZone(page);
    return 1;
}

// "Create Praying Times": the month's report for the typed place, then the view page.
static LRESULT OnCreateReport(HWND page, WORD, HWND)
{
    PlaceInput place = {0.0, 0.0, 0};
    if (!ReadPlace(page, true, &place)) return 1;
    // Only typing is held to 99 characters: a town chosen from a hand-edited list may
    // have a longer name, which the place keeps as far as its field holds.
    char name[kTownNameSize];
    GetDlgItemTextA(page, IDC_TOWN_NAME, name, sizeof name);

    CurrentLocation.latitude = place.latitude;
    CurrentLocation.longitude = place.longitude;
    CurrentLocation.timeZone = place.timeZone;
    SetTownName(name);
    TakeChosenMonth(page);
    if (!DataPathFits(page, ReportPath, "VivadezAvizu.txt")) return 1;

    if (!WriteMonthlyReport(ReportPath, CurrentLocation.timeZone, CurrentLocation.longitude,
                            CurrentLocation.latitude, ReportDate.year, ReportDate.month)) {
        char message[kMessageSize];
        snprintf(message, sizeof message, "Can not open file: %s", ReportPath);
        ShowError(page, message);
        return 1;
    }
    // A place that made its report is kept at once: a crash later loses nothing. A
    // failure here is told when the program closes.
    SaveSettings();
    // Selecting a tab in code does not notify: show the page ourselves. This destroys
    // the options page, so nothing may touch it afterwards.
    HWND tabs = GetDlgItem(MainWindow, IDC_TAB);
    SendMessageA(tabs, TCM_SETCURSEL, kReportTabIndex, 0);
    ShowSelectedPage();
    return 1;
}

// A town chosen in the town box (only a real choice, CBN_SELENDOK, counts).
static LRESULT OnTownBox(HWND page, WORD notifyCode, HWND control)
{
    if (notifyCode != CBN_SELENDOK) return 0;
    int position = (int)SendMessageA(control, CB_GETCURSEL, 0, 0);
    if (ReadTownAt(control, position)) ShowTown(page);
    return 1;
}

// "Save this Town info": the typed town (not its time zone) into the town list.
static LRESULT OnSaveTown(HWND page, WORD, HWND)
{
    PlaceInput place = {0.0, 0.0, 0};
    char name[kTypedTownNameLength + 1];
    if (!ReadPlace(page, false, &place) || !ReadTownName(page, name, sizeof name)) return 1;
    CurrentLocation.latitude = place.latitude;
    CurrentLocation.longitude = place.longitude;
    SetTownName(name);
    AppendTown(page);
    return 1;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_GET_TIME_ZONE, OnGetTimeZone},
    {IDC_CREATE_REPORT, OnCreateReport},
    {IDC_TOWN_LIST, OnTownBox},
    {IDC_SAVE_TOWN, OnSaveTown},
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK OptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
