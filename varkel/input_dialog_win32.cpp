// The input dialog IDD_PTIMES: set-up from CompanionLocation, "Get" for the system's
// time zone, the zone chooser, "Create Times", which checks the inputs, writes
// "ptimes.dat" and remembers the place, and "Help", which opens the manual.
#include "common/dispatch_win32.h"
#include "common/safe_file.h"
#include "common/system_zone.h"
#include "common/shipped_files_win32.h"
#include "common/system_zone_win32.h"
#include "common/time_zone.h"
#include "common/town_lookup.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "common/zone_choice.h"
#include "varkel/companion_inputs.h"
#include "varkel/companion_memory.h"
#include "varkel/companion_report.h"
#include "varkel/daylight_source.h"
#include "varkel/resources/resource.h"
#include "varkel/varkel_state_win32.h"
#include "varkel/zone_daylight.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

static const char kCaption[] = "Varkel";   // the program's name, in every language
static const char kManualFileName[] = "manual.html";
static const char kManualCompanionSection[] = "the-companion-tool";   // the id of its heading
static const int kYearsListed = 20;
static const int kMonthsPerYear = 12;

// Today's UTC date, read when the dialog opens; the lists' first year is its year.
static CompanionDate DialogToday;

static CompanionDate TodayUtc()
{
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    CompanionDate today = {utc.wYear, utc.wMonth, utc.wDay};
    return today;
}

static void SetCheck(HWND dialog, int id, int checked)
{
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

static int IsChecked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

// Fills a drop-down list with count numbers from `first`, item data 0..count-1.
static void FillNumberList(HWND dialog, int id, int first, int count, int selected)
{
    for (int i = 0; i < count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", first + i);
        LRESULT index = SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, (LPARAM)text);
        SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, (WPARAM)index, (LPARAM)i);
    }
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, (WPARAM)selected, 0);
}

static void PathIn(const char* directory, const char* name, char* path, std::size_t capacity)
{
    std::size_t length = std::strlen(directory);
    const char* separator = length > 0 && directory[length - 1] == '\\' ? "" : "\\";
    std::snprintf(path, capacity, "%s%s%s", directory, separator, name);
}

static void StartDirectoryFile(const char* name, char* path, std::size_t capacity)
{
    PathIn(StartDirectory, name, path, capacity);
}

// The zone the chooser's text names (kNoZoneChosen when empty, kUnknownZoneText).
static int ChosenZone(HWND dialog)
{
    char text[kZoneItemSize];
    if (GetWindowTextLengthA(GetDlgItem(dialog, IDC_ZONE)) >= (int)sizeof text) return kUnknownZoneText;
    GetDlgItemTextA(dialog, IDC_ZONE, text, sizeof text);
    return ZoneOfChooserText(text);
}

// Whether the offset typed is the computer's standard offset: only then may the
// computer's summer-time rules stand for the place's.
static bool OffsetIsComputers(HWND dialog)
{
    char text[64];
    GetDlgItemTextA(dialog, IDC_TIME_ZONE, text, sizeof text);
    double typed = 0.0;
    TIME_ZONE_INFORMATION zone;
    if (!ParseTimeZoneText(text, &typed) || GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return false;
    static const double kSameOffsetHours = 1.0 / 120.0;   // half a minute
    double difference = typed - TimeZoneFromBias(zone.Bias);
    return difference < kSameOffsetHours && difference > -kSameOffsetHours;
}

// Whose summer-time rules the box applies: the zone chosen, else the computer's own
// while the offset is the computer's, else none.
static DaylightSource DialogDaylightSource(HWND dialog)
{
    int zone = ChosenZone(dialog);
    return ChooseDaylightSource(IsChecked(dialog, IDC_DAYLIGHT) != 0, zone >= 0 ? ZoneName(zone) : nullptr,
                                OffsetIsComputers(dialog));
}

namespace {
typedef BOOL(WINAPI* GetZoneForYearProc)(USHORT, void*, TIME_ZONE_INFORMATION*);
}

static WindowsChangeDate ChangeDateOf(const SYSTEMTIME& time)
{
    WindowsChangeDate date = {time.wYear, time.wMonth, time.wDayOfWeek, time.wDay, time.wHour, time.wMinute};
    return date;
}

// The computer's zone's rule for the year: GetTimeZoneInformationForYear where this
// Windows has it, else the zone's rule of today. False when Windows cannot say.
static bool ComputerDaylightRule(int year, WindowsDaylightRule* rule)
{
    TIME_ZONE_INFORMATION zone;
    std::memset(&zone, 0, sizeof zone);
    GetZoneForYearProc forYear =
        reinterpret_cast<GetZoneForYearProc>(Kernel32EntryPoint("GetTimeZoneInformationForYear"));
    bool known = forYear != NULL && year > 0 && year <= 0xFFFF && forYear((USHORT)year, NULL, &zone);
    if (!known) known = GetTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID;
    if (!known) return false;
    rule->standardDate = ChangeDateOf(zone.StandardDate);
    rule->daylightDate = ChangeDateOf(zone.DaylightDate);
    rule->daylightBiasMinutes = zone.DaylightBias;
    return true;
}

// Each day's summer-time hours of the report's year by the source's rules (all 0 when
// the box is clear or Windows cannot say).
static void DaylightHoursOf(const DaylightSource& source, int year, float hours[kCompanionTableDays])
{
    for (int i = 0; i < kCompanionTableDays; ++i) hours[i] = 0.0f;
    WindowsDaylightRule rule;
    if (source.kind == kDaylightOfSavedZone) {
        ZoneDaylightHours(source.zone, year, hours);
    } else if (source.kind == kDaylightOfComputer && ComputerDaylightRule(year, &rule)) {
        WindowsRuleDaylightHours(rule, year, hours);
    }
}

static void ShowDaylightSource(HWND dialog)
{
    char text[160];
    FormatDaylightSource(DialogDaylightSource(dialog), text, sizeof text);
    SetItemTextUtf8(dialog, IDC_DAYLIGHT_RULES, text);
}

static void ShowTimeZone(HWND dialog, double hours)
{
    char text[32];
    FormatTimeZoneEdit(hours, text, sizeof text);
    SetDlgItemTextA(dialog, IDC_TIME_ZONE, text);
}

// ---- The zone chooser: the list shrinks to the zones that match what is typed.
static const int kListedZones = 600;   // more than the tz database has

static void ListMatchingZones(HWND dialog, const char* typed)
{
    HWND box = GetDlgItem(dialog, IDC_ZONE);
    static int zones[kListedZones];
    int count = MatchZones(typed, zones, kListedZones);
    long long now = SystemUtcSeconds();
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char item[kZoneItemSize];
        FormatZoneItem(zones[i], now, item, sizeof item);
        LRESULT index = SendMessageA(box, CB_ADDSTRING, 0, (LPARAM)item);
        if (index >= 0) SendMessageA(box, CB_SETITEMDATA, index, zones[i]);
    }
}

static void ShowZone(HWND dialog, int zone)
{
    char item[kZoneItemSize] = "";
    if (zone >= 0) FormatZoneItem(zone, SystemUtcSeconds(), item, sizeof item);
    ListMatchingZones(dialog, "");
    SetDlgItemTextA(dialog, IDC_ZONE, item);
}

// The zone's standard offset in hours (the box adds its summer hour): the offset now,
// or half a year away while summer time is in force.
static double StandardHoursOf(int zone)
{
    static const long long kHalfYearSeconds = 183LL * 24 * 3600;
    static const double kMinutesPerHour = 60.0;
    long long now = SystemUtcSeconds();
    ZoneOffset offset = ZoneOffsetAtInstant(zone, now);
    if (offset.daylight) offset = ZoneOffsetAtInstant(zone, now + kHalfYearSeconds);
    if (offset.daylight) offset = ZoneOffsetAtInstant(zone, now - kHalfYearSeconds);
    return offset.offsetMinutes / kMinutesPerHour;
}

static LRESULT OnZoneBox(HWND dialog, WORD notifyCode, HWND box)
{
    if (notifyCode == CBN_EDITCHANGE) {
        char typed[kZoneItemSize];
        GetWindowTextA(box, typed, sizeof typed);
        DWORD selection = (DWORD)SendMessageA(box, CB_GETEDITSEL, 0, 0);
        ListMatchingZones(dialog, typed);
        SetWindowTextA(box, typed);   // emptying the list empties the edit part too
        SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(LOWORD(selection), HIWORD(selection)));
        ShowDaylightSource(dialog);
    } else if (notifyCode == CBN_SELENDOK) {
        LRESULT item = SendMessageA(box, CB_GETCURSEL, 0, 0);
        LRESULT zone = item == CB_ERR ? CB_ERR : SendMessageA(box, CB_GETITEMDATA, item, 0);
        if (zone == CB_ERR || zone < 0 || zone >= ZoneCount()) return TRUE;
        char text[kZoneItemSize];
        SendMessageA(box, CB_GETLBTEXT, item, (LPARAM)text);
        SetWindowTextA(box, text);
        ShowTimeZone(dialog, StandardHoursOf((int)zone));
        ShowDaylightSource(dialog);
    }
    return TRUE;
}

static LRESULT OnTimeZoneBox(HWND dialog, WORD notifyCode, HWND)
{
    if (notifyCode == EN_CHANGE) ShowDaylightSource(dialog);
    return TRUE;
}

// While the dialog fills its boxes, their change notices are not the user's.
static bool SettingUp = false;

// The zone of a town of the town list (ptdata.txt in the start directory) whose whole
// name, or its name before the comma, is the text; kNoZoneChosen for any other.
static int ListedTownZone(const char* name)
{
    static char list[64 * 1024];
    char path[kStartDirectorySize + 32];
    StartDirectoryFile("ptdata.txt", path, sizeof path);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return kNoZoneChosen;
    std::size_t length = std::fread(list, 1, sizeof list, file);
    std::fclose(file);
    static TownLookup lookup;
    LookUpTown(list, length, name, &lookup);
    if (lookup.result != kTownFound || lookup.town.zone[0] == '\0') return kNoZoneChosen;
    std::size_t typed = std::strlen(name), listed = std::strcspn(lookup.town.name, ",");
    bool whole = lstrcmpiA(lookup.town.name, name) == 0 ||
                 (typed == listed && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, lookup.town.name, (int)listed,
                                                    name, (int)typed) == CSTR_EQUAL);
    return whole ? FindZone(lookup.town.zone) : kNoZoneChosen;
}

// A listed town typed while no zone is chosen brings its zone, as on the options page.
static LRESULT OnTownNameBox(HWND dialog, WORD notifyCode, HWND box)
{
    if (notifyCode != EN_CHANGE || SettingUp || ChosenZone(dialog) != kNoZoneChosen) return TRUE;
    char name[kTownNameCapacity];
    if (GetWindowTextLengthA(box) >= (int)sizeof name) return TRUE;
    GetWindowTextA(box, name, sizeof name);
    int zone = ListedTownZone(name);
    if (zone < 0) return TRUE;
    ShowZone(dialog, zone);
    ShowTimeZone(dialog, StandardHoursOf(zone));
    ShowDaylightSource(dialog);
    return TRUE;
}

// In a mirrored dialog the boxes of numbers still read from the left: "-3.5" stays
// "-3.5", as times and coordinates do everywhere.
static void NumberBoxesLeftToRight(HWND dialog)
{
    static const int kNumberBoxes[] = {IDC_LATITUDE_DEGREES, IDC_LATITUDE_MINUTES, IDC_LONGITUDE_DEGREES,
                                       IDC_LONGITUDE_MINUTES, IDC_TIME_ZONE};
    static const LONG kRightToLeft = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    for (int id : kNumberBoxes) {
        HWND box = GetDlgItem(dialog, id);
        SetWindowLongW(box, GWL_EXSTYLE, GetWindowLongW(box, GWL_EXSTYLE) & ~kRightToLeft);
    }
}

static LRESULT OnInitDialog(HWND dialog, WPARAM, LPARAM)
{
    TranslateWindowTexts(dialog);
    if (LanguageNames()->rightToLeft) NumberBoxesLeftToRight(dialog);
    // The high-latitude list holds translations, not data: the language's face, as labels.
    HFONT font = LanguageFont();
    if (font) SendDlgItemMessageW(dialog, IDC_HIGH_LATITUDE, WM_SETFONT, (WPARAM)font, FALSE);
    DialogToday = TodayUtc();
    CompanionReportDate = DialogToday;
    FillNumberList(dialog, IDC_MONTH_LIST, 1, kMonthsPerYear, DialogToday.month - 1);
    FillNumberList(dialog, IDC_YEAR_LIST, DialogToday.year, kYearsListed, 0);

    SettingUp = true;
    const CompanionLocationRecord& place = CompanionLocation;
    SetCheck(dialog, IDC_NORTH, place.north);
    SetCheck(dialog, IDC_SOUTH, place.south);
    SetCheck(dialog, IDC_EAST, place.east);
    SetCheck(dialog, IDC_WEST, place.west);
    SetCheck(dialog, IDC_DAYLIGHT, place.daylight);
    SetDlgItemInt(dialog, IDC_LATITUDE_DEGREES, place.latitudeDegrees, TRUE);
    SetDlgItemInt(dialog, IDC_LATITUDE_MINUTES, place.latitudeMinutes, TRUE);
    SetDlgItemInt(dialog, IDC_LONGITUDE_DEGREES, place.longitudeDegrees, TRUE);
    SetDlgItemInt(dialog, IDC_LONGITUDE_MINUTES, place.longitudeMinutes, TRUE);
    ShowTimeZone(dialog, place.timeZone);
    SetDlgItemTextA(dialog, IDC_TOWN_NAME, place.townName);
    SendDlgItemMessageA(dialog, IDC_ZONE, CB_LIMITTEXT, kZoneItemSize - 1, 0);
    ShowZone(dialog, CompanionZoneName[0] != '\0' ? FindZone(CompanionZoneName) : kNoZoneChosen);
    for (int i = 0; i < kCompanionHighLatitudeChoiceCount; ++i)
        SendDlgItemMessageW(dialog, IDC_HIGH_LATITUDE, CB_ADDSTRING, 0,
                            (LPARAM)Utf8ToWide(Tr(kCompanionHighLatitudeChoiceCaptions[i])).data());
    SendDlgItemMessageA(dialog, IDC_HIGH_LATITUDE, CB_SETCURSEL, (WPARAM)place.highLatitudeChoice, 0);
    ShowDaylightSource(dialog);
    SettingUp = false;
    return TRUE;
}

// A degrees or minutes box: whole numbers only ("48.85" is refused, not cut to 48).
static TypedInteger ReadInteger(HWND dialog, int id)
{
    char text[32];
    TypedInteger refused = {0, 0};
    if (GetWindowTextLengthA(GetDlgItem(dialog, id)) >= (int)sizeof text) return refused;
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return ReadWholeNumberText(text);
}

// The warning for a decimal typed in one of the whole-number boxes, if one is.
static bool DecimalWarning(HWND dialog, char* warning, std::size_t size, int* box)
{
    static const int kBoxes[] = {IDC_LATITUDE_DEGREES, IDC_LATITUDE_MINUTES, IDC_LONGITUDE_DEGREES,
                                 IDC_LONGITUDE_MINUTES};
    for (int id : kBoxes) {
        char text[32];
        if (GetWindowTextLengthA(GetDlgItem(dialog, id)) >= (int)sizeof text) continue;
        GetDlgItemTextA(dialog, id, text, sizeof text);
        if (!ReadWholeNumberText(text).isNumber && FormatDecimalDegreesWarning(text, warning, size)) {
            *box = id;
            return true;
        }
    }
    return false;
}

// Remembers the place, the zone, the daylight choice and the high-latitude rule for the
// next start, in the companion's own file; a failure costs only that.
static void RememberPlace()
{
    char text[kCompanionMemorySize];
    std::size_t length = FormatCompanionMemory(CompanionLocation, CompanionZoneName, text, sizeof text);
    char path[kStartDirectorySize + 32];
    StartDirectoryFile(kCompanionMemoryFileName, path, sizeof path);
    WriteFileReplacing(path, text, length);
}

static int SelectedItemData(HWND dialog, int id)
{
    LRESULT index = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return 0;
    return (int)SendDlgItemMessageA(dialog, id, CB_GETITEMDATA, (WPARAM)index, 0);
}

// A warning while the dialog is open is owned by the dialog, so that the dialog waits
// for it (a box owned by the disabled main window would leave the dialog clickable).
static void Warn(HWND dialog, const char* text)
{
    CompanionMessageBox(dialog, Tr(text), Tr("Error"), MB_OK | MB_ICONERROR);
}

static void FocusForCorrection(HWND dialog, int id)
{
    // WM_NEXTDLGCTL moves the focus as the dialog manager does and selects the text.
    SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dialog, id), TRUE);
}

static void ReportPath(char* path, std::size_t capacity)
{
    StartDirectoryFile(kCompanionReportFileName, path, capacity);
}

// A path of the system's code page in UTF-8, for the messages that name it.
static void PathInUtf8(const char* path, char* utf8, int size)
{
    wchar_t wide[kStartDirectorySize + 32];
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, wide, sizeof wide / sizeof wide[0]) ||
        !WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, size, nullptr, nullptr))
        utf8[0] = '\0';
}

// The confirmation of a written report: its text is UTF-8 (the degree sign).
static void ConfirmReport(HWND dialog, const char* path, double qiblahDegrees)
{
    char utf8Path[(kStartDirectorySize + 32) * 3];
    char text[sizeof utf8Path + 256];
    PathInUtf8(path, utf8Path, sizeof utf8Path);
    FormatReportSavedMessage(utf8Path, qiblahDegrees, text, sizeof text);
    CompanionMessageBox(dialog, text, kCaption, MB_OK | MB_ICONINFORMATION);
}

bool ApplyDialogInputs(HWND dialog)
{
    CompanionTypedInputs typed;
    std::memset(&typed, 0, sizeof typed);
    typed.north = IsChecked(dialog, IDC_NORTH);
    typed.east = IsChecked(dialog, IDC_EAST);
    typed.daylight = IsChecked(dialog, IDC_DAYLIGHT);
    LRESULT rule = SendDlgItemMessageA(dialog, IDC_HIGH_LATITUDE, CB_GETCURSEL, 0, 0);
    typed.highLatitudeChoice = rule == CB_ERR ? 0 : (int)rule;
    typed.latitudeDegrees = ReadInteger(dialog, IDC_LATITUDE_DEGREES);
    typed.latitudeMinutes = ReadInteger(dialog, IDC_LATITUDE_MINUTES);
    typed.longitudeDegrees = ReadInteger(dialog, IDC_LONGITUDE_DEGREES);
    typed.longitudeMinutes = ReadInteger(dialog, IDC_LONGITUDE_MINUTES);
    char zone[64];
    GetDlgItemTextA(dialog, IDC_TIME_ZONE, zone, sizeof zone);
    typed.timeZoneIsNumber = ParseTimeZoneText(zone, &typed.timeZone) ? 1 : 0;
    GetDlgItemTextA(dialog, IDC_TOWN_NAME, typed.townName, sizeof typed.townName);

    CompanionLocationRecord accepted;
    int problems = CheckCompanionInputs(typed, &accepted);
    char decimal[128];
    int decimalBox = 0;
    if ((problems & (kLatitudeProblem | kLongitudeProblem)) && DecimalWarning(dialog, decimal, sizeof decimal, &decimalBox)) {
        Warn(dialog, decimal);
        FocusForCorrection(dialog, decimalBox);
        return false;
    }
    if (problems == kTownNameProblem) {
        Warn(dialog, kTownNameWarning);
        FocusForCorrection(dialog, IDC_TOWN_NAME);
        return false;
    }
    int chosenZone = ChosenZone(dialog);
    if (problems == 0 && chosenZone == kUnknownZoneText) {
        Warn(dialog, kUnknownZoneMessage);
        FocusForCorrection(dialog, IDC_ZONE);
        return false;
    }
    problems &= ~kTownNameProblem;   // told once the place itself is good
    if (problems != 0) {
        if (problems & kLatitudeProblem) Warn(dialog, kLatitudeWarning);
        if (problems & kLongitudeProblem) Warn(dialog, kLongitudeWarning);
        if (problems & kTimeZoneProblem) Warn(dialog, kTimeZoneWarning);
        FocusForCorrection(dialog, (problems & kLatitudeProblem)    ? IDC_LATITUDE_DEGREES
                                   : (problems & kLongitudeProblem) ? IDC_LONGITUDE_DEGREES
                                                                    : IDC_TIME_ZONE);
        return false;
    }
    CompanionLocation = accepted;
    std::snprintf(CompanionZoneName, sizeof CompanionZoneName, "%s", chosenZone >= 0 ? ZoneName(chosenZone) : "");
    CompanionReportDate = ChooseReportDate(DialogToday.year + SelectedItemData(dialog, IDC_YEAR_LIST),
                                           SelectedItemData(dialog, IDC_MONTH_LIST) + 1, DialogToday);

    static CompanionReportText report;
    static float daylightHours[kCompanionTableDays];
    DaylightHoursOf(DialogDaylightSource(dialog), CompanionReportDate.year, daylightHours);
    WriteCompanionReportWithDaylight(CompanionLocation, CompanionReportDate, daylightHours, &report);
    char path[kStartDirectorySize + 32];
    ReportPath(path, sizeof path);
    if (!report.overflow && WriteFileReplacing(path, report.bytes, (std::size_t)report.length)) {
        RememberPlace();
        ConfirmReport(dialog, path, report.qiblahDegrees);
    } else {
        char utf8Path[sizeof path * 3];
        char message[sizeof utf8Path + 256];
        PathInUtf8(path, utf8Path, sizeof utf8Path);
        FormatReportNotSavedMessage(utf8Path, message, sizeof message);
        CompanionMessageBox(dialog, message, kCaption, MB_OK | MB_ICONERROR);
    }
    return true;
}

static LRESULT OnCreateTimes(HWND dialog, WORD, HWND)
{
    if (ApplyDialogInputs(dialog)) EndDialog(dialog, 1);
    return TRUE;
}

static LRESULT OnCancel(HWND dialog, WORD, HWND)
{
    EndDialog(dialog, 0);
    return TRUE;
}

static LRESULT OnDaylightBox(HWND dialog, WORD notifyCode, HWND)
{
    if (notifyCode == BN_CLICKED) ShowDaylightSource(dialog);
    return TRUE;
}

// The manual in the start directory (an installation starts the tool in its data
// directory, where the manual lies), else beside the program.
static bool FindManual(char* path, std::size_t capacity)
{
    StartDirectoryFile(kManualFileName, path, capacity);
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return true;
    char program[MAX_PATH];
    if (!ProgramFileFolder(program, sizeof program)) return false;
    PathIn(program, kManualFileName, path, capacity);
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// "Help": the manual in the default browser, at its section on this tool ("The companion
// tool"); the dialog stays open with what was typed.
static LRESULT OnHelp(HWND dialog, WORD, HWND)
{
    char path[kStartDirectorySize + 32];
    bool found = FindManual(path, sizeof path);
    INT_PTR result = 0;
    if (found) {
        result = OpenAtSection(dialog, path, kManualCompanionSection);
        if (result > kShellExecuteFailure) return TRUE;
    }
    char utf8Path[sizeof path * 3];
    PathInUtf8(path, utf8Path, sizeof utf8Path);
    char message[sizeof utf8Path + 256];
    if (!found)
        std::snprintf(message, sizeof message, Tr("The manual (%s) is not beside the program."), kManualFileName);
    else if (result == kShellNoAssociation)
        std::snprintf(message, sizeof message, Tr("Cannot open the manual %s: no program is set to open web pages."),
                      utf8Path);
    else
        std::snprintf(message, sizeof message, Tr("Cannot open the manual %s"), utf8Path);
    CompanionMessageBox(dialog, message, kCaption, MB_OK | MB_ICONERROR);
    return TRUE;
}

// "Get": the computer's standard offset, minutes kept (the box adds the summer hour).
static LRESULT OnGetTimeZone(HWND dialog, WORD, HWND)
{
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    ShowTimeZone(dialog, TimeZoneFromBias(zone.Bias));
    return TRUE;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
};

static const CommandHandler kCommands[] = {
    {IDC_CREATE_TIMES, OnCreateTimes},
    {IDC_CANCEL, OnCancel},
    {IDC_HELP_BUTTON, OnHelp},
    {IDC_GET_TIME_ZONE, OnGetTimeZone},
    {IDC_DAYLIGHT, OnDaylightBox},
    {IDC_ZONE, OnZoneBox},
    {IDC_TIME_ZONE, OnTimeZoneBox},
    {IDC_TOWN_NAME, OnTownNameBox},
};

static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK CompanionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = FALSE;
    if (!DispatchByTables(kTables, dialog, message, wParam, lParam, &result)) return FALSE;
    return (INT_PTR)result;
}
