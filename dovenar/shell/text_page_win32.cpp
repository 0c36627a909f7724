// The praying times view page: the month's report file as it lies on disk, in the
// fixed-pitch font so that its columns line up; below it the month as a printable
// timetable, opened in the user's browser, or saved in another format.
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/report/ramadan_times.h"
#include "dovenar/report/timetable_files.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/report_view.h"
#include "common/safe_file.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/zone_settings.h"
#include "dovenar/shell/iqamah_settings.h"

#include <commdlg.h>
#include <dlgs.h>
#include <shellapi.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    HWND box = GetDlgItem(page, IDC_REPORT_TEXT);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
    PlacePage(page);

    // Read afresh on every visit: the report may have been made a moment ago, or in an
    // earlier run. No file, an empty one or an unreadable one leaves the box empty.
    bool cut = false;
    char* text = LoadReportText(ReportPath, kReportViewLimitBytes, &cut);
    if (text == nullptr) return 1;
    SetWindowTextA(box, text);
    free(text);
    return 0;
}

static ConventionChoice UserConvention;   // what a timetable request points to
static IqamahRules UserIqamah;
// The mosque's lines kept in the settings, on every printed page.
static const MosqueHeading UserMosque = {CurrentSettingsBlock.mosqueName, CurrentSettingsBlock.mosqueAddress,
                                         CurrentSettingsBlock.mosqueNotes};

// The place of the settings; false, after telling the user, for one the options page
// would refuse.
static bool ReadPlaceOrTell(HWND page, PlaceOfSettings* place)
{
    char problem[480], message[1000];
    if (ReadPlaceOfSettings(CurrentLocation, CurrentSettingsBlock, place, problem, sizeof problem)) return true;
    snprintf(message, sizeof message, Tr("No timetable: in the settings %s. Enter the place on the options page."),
             problem);
    ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONINFORMATION);
    return false;
}

// The timetable of the report: the request it was made from in this run; for a report
// of an earlier run, the month on its first line for the place the settings hold. False,
// after telling the user, when there is no report to go by.
static bool TimetableOfReport(HWND page, TimetableRequest* request)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    TimetableToday today = {now.wYear, now.wMonth, now.wDay};
    // The congregation times are the mosque's as set now, whichever report the month is.
    IqamahRulesFromSettings(CurrentSettingsBlock, &UserIqamah);
    const IqamahRules* iqamah = HasIqamahRules(UserIqamah) ? &UserIqamah : NULL;
    if (LastReport.made) {
        TimetableOfReportRequest(LastReport, today, (std::int64_t)time(NULL), request);
        request->iqamah = iqamah;
        request->mosque = &UserMosque;
        return true;
    }
    bool cut = false;
    char* text = LoadReportText(ReportPath, kReportViewLimitBytes, &cut);
    int year = 0, month = 0;
    bool known = text != NULL && ReadReportMonth(text, &year, &month);
    free(text);
    if (!known) {
        ShowMessageUtf8(page, Tr("Create the month's praying times first: the timetable is made for the month of the report."),
                        ProductName, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    PlaceOfSettings place;
    if (!ReadPlaceOrTell(page, &place)) return false;
    request->town = CurrentLocation.townName;
    request->latitude = place.latitude;
    request->longitude = place.longitude;
    request->zone = place.clock.zone;
    request->offsetMinutes = place.clock.offsetMinutes;
    UserConvention = place.convention;
    request->convention = &UserConvention;
    request->year = year;
    request->month = month;
    request->hijriAdjustDays = place.hijriAdjustDays;
    request->today = today;
    request->stampUtc = (std::int64_t)time(NULL);
    request->iqamah = iqamah;
    request->mosque = &UserMosque;
    return true;
}

static bool SaveTimetable(HWND page, TimetableFileKind kind, const TimetableRequest& request, const char* path)
{
    std::string bytes;
    // The calendar's events carry the reminders chosen on the Today page as alarms.
    IcsAlarms alarms = {CurrentSettingsBlock.reminderPrayers, (int)CurrentSettingsBlock.reminderMinutesBefore};
    if (MakeTimetableFile(kind, request, &bytes, &alarms) && WriteFileReplacing(path, bytes.data(), bytes.size()))
        return true;
    char message[MAX_PATH + 400];
    snprintf(message, sizeof message, Tr("Could not save the timetable as %s."), path);
    ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONERROR);
    return false;
}

static const char kPrintedRamadan[] = "ramadan.html";

// Opens a file written beside the report with the user's own browser, to print.
static void OpenToPrint(HWND page, const char* path)
{
    HINSTANCE opened = ShellExecuteA(page, "open", path, NULL, NULL, SW_SHOWNORMAL);
    if ((INT_PTR)opened <= 32) {
        char message[MAX_PATH + 400];
        snprintf(message, sizeof message, Tr("The timetable is in %s; no program is set to open it."), path);
        ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONINFORMATION);
    }
}

static const char kPrintedTimetable[] = "timetable.html";

// Writes the month's timetable beside the report and opens it with the user's own
// browser (the program registered for the document, found by the shell), to print.
static LRESULT OnPrintTimetable(HWND page, WORD, HWND)
{
    TimetableRequest request;
    if (!TimetableOfReport(page, &request)) return TRUE;
    char path[kShellPathSize];
    if (snprintf(path, sizeof path, "%s\\%s", ProgramDirectory, kPrintedTimetable) >= (int)sizeof path) return TRUE;
    if (!SaveTimetable(page, kTimetableMonthHtml, request, path)) return TRUE;
    OpenToPrint(page, path);
    return TRUE;
}

// The Ramadan to come (or under way) for the place in use, by the user's convention,
// Hijri adjustment and congregation times, as one page beside the report, opened to print.
static LRESULT OnRamadanTimetable(HWND page, WORD, HWND)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    int hijriYear;
    static RamadanTimes ramadan;
    PlaceOfSettings place;
    if (!ReadPlaceOrTell(page, &place)) return TRUE;
    UserConvention = place.convention;
    IqamahRulesFromSettings(CurrentSettingsBlock, &UserIqamah);
    FurtherTimesRules rules;
    SetDefaultFurtherTimesRules(UserConvention.convention, &rules);
    int adjust = place.hijriAdjustDays;
    if (!UpcomingRamadanYear(now.wYear, now.wMonth, now.wDay, adjust, &hijriYear) ||
        !ComputeRamadanTimes(place.latitude, place.longitude, place.clock, &UserConvention, &rules, hijriYear,
                             adjust, &ramadan, HasIqamahRules(UserIqamah) ? &UserIqamah : NULL)) {
        ShowMessageUtf8(page, Tr("The coming Ramadan lies outside the Hijri calendar's table."), ProductName,
                        MB_OK | MB_ICONINFORMATION);
        return TRUE;
    }
    TimetableLabels labels;
    ClockTimetableLabels(CurrentLocation.townName, place.latitude, place.longitude, place.clock, &UserConvention,
                         &labels);
    std::string bytes;
    WriteRamadanTimetableHtml(ramadan, labels, &bytes, &UserMosque);
    char path[kShellPathSize];
    if (snprintf(path, sizeof path, "%s\\%s", ProgramDirectory, kPrintedRamadan) >= (int)sizeof path) return TRUE;
    if (!WriteFileReplacing(path, bytes.data(), bytes.size())) {
        char message[MAX_PATH + 400];
        snprintf(message, sizeof message, Tr("Could not save the timetable as %s."), path);
        ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONERROR);
        return TRUE;
    }
    OpenToPrint(page, path);
    return TRUE;
}

// The formats of "Save as", in the order of the dialog's list.
struct SaveChoice {
    TimetableFileKind kind;
    const char* extension;
};
static const SaveChoice kSaveChoices[] = {
    {kTimetableMonthHtml, "html"}, {kTimetableYearHtml, "html"}, {kTimetableCsv, "csv"},
    {kTimetableJson, "json"},      {kTimetableIcs, "ics"},       {kTimetableYearSvg, "svg"},
};
// The names of the dialog's types, in the user's language; each is followed by its pattern.
static const char* const kSaveTypeNames[] = {
    N_("Timetable of the month (*.html)"), N_("Timetable of the year, with its chart (*.html)"),
    N_("Spreadsheet, CSV (*.csv)"),        N_("JSON (*.json)"),
    N_("Calendar, iCalendar (*.ics)"),     N_("Chart of the year (*.svg)"),
};
static const int kSaveTypes = sizeof kSaveTypeNames / sizeof kSaveTypeNames[0];

// The dialog's list of types: pairs of NUL-ended name and pattern, and one more NUL.
static std::vector<wchar_t> SaveFilter()
{
    std::vector<wchar_t> filter;
    for (int i = 0; i < kSaveTypes; ++i) {
        std::vector<wchar_t> name = Utf8ToWide(Tr(kSaveTypeNames[i]));
        char pattern[16];
        snprintf(pattern, sizeof pattern, "*.%s", kSaveChoices[i].extension);
        std::vector<wchar_t> wide = Utf8ToWide(pattern);
        filter.insert(filter.end(), name.begin(), name.end());   // each with its NUL
        filter.insert(filter.end(), wide.begin(), wide.end());
    }
    filter.push_back(L'\0');
    return filter;
}

// The month the dialog proposes names for, handed to its hook.
struct SaveDialogMonth {
    int year, month;
};

// A kind picked in the dialog's list of types: the box shows that kind's name (unless the
// user typed one) and the dialog adds that kind's extension. The file name box is cmb13 in
// the dialogs of Windows 2000 and later, edt1 in older ones and in Wine's: both are told.
// (The dialog is the wide one, so its messages carry wide texts.)
static void OnSaveTypeChange(HWND dialog, const OPENFILENAMEW& chosen)
{
    const SaveDialogMonth& shown = *reinterpret_cast<const SaveDialogMonth*>(chosen.lCustData);
    int choice = chosen.nFilterIndex >= 1 && chosen.nFilterIndex <= 6 ? (int)chosen.nFilterIndex - 1 : 0;
    wchar_t typedWide[MAX_PATH] = L"";
    char name[MAX_PATH];
    SendMessageW(dialog, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(typedWide));
    SendMessageW(dialog, CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(Utf8ToWide(kSaveChoices[choice].extension).data()));
    std::string typed = WideToUtf8(typedWide);
    if (!ProposedNameForChosenKind(kSaveChoices[choice].kind, shown.year, shown.month, typed.c_str(), name, sizeof name))
        return;
    std::vector<wchar_t> wide = Utf8ToWide(name);
    SendMessageW(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(wide.data()));
    SendMessageW(dialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(wide.data()));
}

static UINT_PTR CALLBACK SaveDialogHook(HWND hook, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_NOTIFY) return 0;
    const OFNOTIFYW* notice = reinterpret_cast<const OFNOTIFYW*>(lParam);
    if (notice->hdr.code == CDN_TYPECHANGE) OnSaveTypeChange(GetParent(hook), *notice->lpOFN);
    return 0;
}

static LRESULT OnSaveTimetable(HWND page, WORD, HWND)
{
    TimetableRequest request;
    if (!TimetableOfReport(page, &request)) return TRUE;
    char path[MAX_PATH];
    SuggestedTimetableName(kTimetableMonthHtml, request.year, request.month, path, sizeof path);
    // Wide, so that the types read in any script; the files' paths are the system code
    // page's, as everywhere in the program.
    wchar_t widePath[MAX_PATH], folder[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH)) widePath[0] = L'\0';
    if (!MultiByteToWideChar(CP_ACP, 0, ProgramDirectory, -1, folder, MAX_PATH)) folder[0] = L'\0';
    std::vector<wchar_t> filter = SaveFilter();
    OPENFILENAMEW dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = page;
    dialog.lpstrFilter = filter.data();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = widePath;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = folder;
    dialog.lpstrDefExt = L"html";
    SaveDialogMonth shown = {request.year, request.month};
    dialog.lCustData = reinterpret_cast<LPARAM>(&shown);
    dialog.lpfnHook = SaveDialogHook;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER |
                   OFN_ENABLEHOOK | OFN_ENABLESIZING;
    if (!GetSaveFileNameW(&dialog)) return TRUE;
    BOOL lost = FALSE;
    if (!WideCharToMultiByte(CP_ACP, 0, widePath, -1, path, sizeof path, nullptr, &lost) || lost) {
        char message[MAX_PATH * 3 + 400];
        snprintf(message, sizeof message, Tr("Could not save the timetable as %s."), WideToUtf8(widePath).c_str());
        ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONERROR);
        return TRUE;
    }
    int choice = dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= 6 ? (int)dialog.nFilterIndex - 1 : 0;
    NameForChosenKind(kSaveChoices[choice].kind, request.year, request.month, path, sizeof path);
    GiveFormatExtension(path, sizeof path, kSaveChoices[choice].extension);
    SaveTimetable(page, kSaveChoices[choice].kind, request, path);
    return TRUE;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_PRINT_TIMETABLE, OnPrintTimetable},
    {IDC_SAVE_TIMETABLE, OnSaveTimetable},
    {IDC_RAMADAN_TIMETABLE, OnRamadanTimetable},
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
