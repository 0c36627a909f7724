// The praying times calculation page: the place (typed, chosen from the town list, or
// the time zone taken from the system), the tz zone whose clock the month's table
// follows, the town list, and the month's report.
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "common/language_choice.h"
#include "common/messages.h"
#include "common/system_zone_win32.h"
#include "common/time_zone.h"
#include "common/zone_choice.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/congregation_dialog_win32.h"
#include "dovenar/shell/convention_controls_win32.h"
#include "dovenar/shell/first_place.h"
#include "dovenar/shell/match_mosque_win32.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/place_input.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/town_box_win32.h"
#include "dovenar/shell/town_list.h"
#include "dovenar/shell/zone_settings.h"

#include <cstring>
#include <string>
#include <vector>
#include <commctrl.h>
#include <stdio.h>
#include <string.h>

// The month the report is made for: the local clock's when the page is first created,
// then what the month and year boxes choose; kept for the run of the program.
struct ReportMonth {
    int year;
    int month;
};
static ReportMonth ReportDate;
// The year of the first item of the year box (the local clock's year at first creation).
static int FirstListedYear;
static bool ReportDateTaken;

static const int kListedYears = 20;              // items of the year box
static const int kReportTabIndex = 1;            // "Praying times view"
static const int kCoordinateTextLength = 32;     // longest coordinate text taken
static const int kTimeZoneTextLength = 8;        // longest time-zone text taken
static const int kMessageSize = 1000;   // a translation in UTF-8 may take twice the English
static const int kListedZones = 600;              // more than the tz database has
static const int kVisibleZones = 10;              // lines of the open list, at most

// The zone the page has chosen (a zone index, or kNoZoneChosen), shown in the chooser.
static int ChosenZone = kNoZoneChosen;
// While the page itself sets a box's text, the box's change notices are not the user's.
static bool SettingTexts = false;
// Posted to the page after the town list was closed without a choice.
static const UINT kRestoreTownBoxMessage = WM_APP + 1;

// ---- Reading the boxes ------------------------------------------------------------

// The whole text of a box, when it fits `size` with its NUL. A box filled past its limit
// (the limit binds typing, not WM_SETTEXT) is refused rather than read cut short.
static bool ReadBoxText(HWND page, int id, char* text, int size)
{
    // Read wide, kept in UTF-8: a name in any script.
    HWND box = GetDlgItem(page, id);
    std::vector<wchar_t> wide((size_t)GetWindowTextLengthW(box) + 1);
    GetWindowTextW(box, wide.data(), (int)wide.size());
    std::string utf8 = WideToUtf8(wide.data());
    text[0] = '\0';
    if ((int)utf8.size() >= size) return false;
    std::memcpy(text, utf8.c_str(), utf8.size() + 1);
    return true;
}

static void ShowError(HWND page, const char* message)
{
    ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONERROR);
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

static void KeepOffset(int offsetMinutes)
{
    KeepOffsetInSettings(offsetMinutes, &CurrentLocation, &CurrentSettingsBlock);
}

static void KeepZone(int zone)
{
    KeepZoneInSettings(zone >= 0 ? ZoneName(zone) : nullptr, &CurrentSettingsBlock);
}

static void SetBoxText(HWND page, int id, const char* text)
{
    SettingTexts = true;
    SetDlgItemTextA(page, id, text);
    SettingTexts = false;
}

static void ShowOffset(HWND page, int offsetMinutes)
{
    char text[16];
    FormatOffsetBoxText(offsetMinutes, text, sizeof text);
    SetBoxText(page, IDC_TIME_ZONE, text);
}

// The offset in use; whole hours as the record holds them, whatever their value (a
// damaged file's are shown as they are, and "Create Praying Times" refuses them).
static void ShowTimeZone(HWND page)
{
    int minutes = 0;
    if (KeptOffsetMinutes(CurrentLocation, CurrentSettingsBlock, &minutes)) {
        ShowOffset(page, minutes);
        return;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", (int)CurrentLocation.timeZone);
    SetBoxText(page, IDC_TIME_ZONE, text);
}

static void ShowZoneStatus(HWND page, int zone)
{
    char text[kZoneStatusSize];
    FormatZoneStatus(zone, SystemUtcSeconds(), text, sizeof text);
    SetItemTextUtf8(page, IDC_ZONE_STATUS, text);   // in the language in use
}

// Makes `zone` the page's choice and shows it; with a zone, the offset box shows the
// offset in force now.
static void ShowChosenZone(HWND page, int zone)
{
    ChosenZone = zone;
    char text[kZoneItemSize] = "";
    if (zone >= 0) {
        long long now = SystemUtcSeconds();
        FormatZoneItem(zone, now, text, sizeof text);
        ShowOffset(page, ZoneOffsetAtInstant(zone, now).offsetMinutes);
    }
    SetBoxText(page, IDC_ZONE, text);
    ShowZoneStatus(page, zone);
}

static void ShowTown(HWND page)
{
    SetItemTextUtf8(page, IDC_TOWN_NAME, CurrentLocation.townName);
    ShowCoordinate(page, IDC_LATITUDE, CurrentLocation.latitude);
    ShowCoordinate(page, IDC_LONGITUDE, CurrentLocation.longitude);
}

// ---- The town box -------------------------------------------------------------------

// Fills the town box from the town list file and returns the box position of the last
// town equal to CurrentLocation, or -1 when none is.
static int LoadTownList(HWND townBox)
{
    return FillTownBox(townBox, CurrentLocation.townName, CurrentLocation.latitude, CurrentLocation.longitude);
}

// Takes the town of the chosen box item (its file line) into CurrentLocation; *zone is
// the zone of its line, or kNoZoneChosen when the line names none the data knows, whose
// name is then in lineZone ("" when the line names no zone at all).
static bool ReadTownAt(HWND townBox, int position, int* zone, char lineZone[kZoneNameSize])
{
    if (position < 0) return false;
    LRESULT line = SendMessageA(townBox, CB_GETITEMDATA, position, 0);
    TownEntry entry;
    if (line == CB_ERR || !ReadTownLine(TownListPath, (int)line, &entry)) return false;
    SetTownName(entry.name);
    CurrentLocation.latitude = entry.latitude;
    CurrentLocation.longitude = entry.longitude;
    *zone = entry.zone[0] != '\0' ? FindZone(entry.zone) : kNoZoneChosen;
    lstrcpynA(lineZone, *zone < 0 ? entry.zone : "", kZoneNameSize);
    return true;
}

// A data file's path that did not fit its buffer was left empty at start-up: say so,
// naming the directory, instead of trying a file without a name.
static bool DataPathFits(HWND page, const char* path, const char* fileName)
{
    if (path[0] != '\0') return true;
    char message[kMessageSize + kShellPathSize];
    snprintf(message, sizeof message,
             Tr("Cannot use the file %s in the folder %s: its path would be longer than %d characters."),
             fileName, ProgramDirectory, kShellPathSize - 1);
    ShowError(page, message);
    return false;
}

// While another program holds the town list's lock: the wait shown, the window drawn.
struct TownListWait {
    HWND page;
    bool shown;
};

static void ShowTownListWait(int, void* context)
{
    TownListWait* wait = (TownListWait*)context;
    if (!wait->shown) {
        wait->shown = true;
        SetItemTextUtf8(wait->page, IDC_SAVED_TOWN, Tr("Waiting for another program to finish with the town list..."));
        SetCursor(LoadCursor(NULL, IDC_WAIT));
    }
    MSG message;
    while (PeekMessageA(&message, NULL, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&message);
}

// Appends the town of CurrentLocation to the town list, reporting a duplicate or a failure.
static void AppendTown(HWND page, int zone)
{
    if (!DataPathFits(page, TownListPath, "ptdata.txt")) return;
    char message[kMessageSize];
    SafeFileStatus status = kSafeFileWritten;
    TownListWait wait = {page, false};
    AppendTownResult result = AppendTownLineWithZone(TownListPath, CurrentLocation.townName, CurrentLocation.latitude,
                                                     CurrentLocation.longitude, zone >= 0 ? ZoneName(zone) : nullptr,
                                                     &status, ShowTownListWait, &wait);
    if (wait.shown) {
        SetDlgItemTextA(page, IDC_SAVED_TOWN, "");
        SetCursor(LoadCursor(NULL, IDC_ARROW));
    }
    switch (result) {
    case kTownAppended: {
        HWND townBox = GetDlgItem(page, IDC_TOWN_LIST);
        SendMessageA(townBox, CB_SETCURSEL, LoadTownList(townBox), 0);
        snprintf(message, sizeof message, Tr("Saved: %s"), CurrentLocation.townName);
        SetItemTextUtf8(page, IDC_SAVED_TOWN, message);
        break;
    }
    case kTownAlreadyListed:
        ShowError(page, Tr("This town is already in the list"));
        break;
    case kTownNameRefused:
        ShowError(page, TownNameMessage(CheckTownName(CurrentLocation.townName)));
        break;
    case kTownListBusy:
        snprintf(message, sizeof message,
                 Tr("Cannot save the town in the file %s: another program is changing it. Try again in a moment."),
                 TownListPath);
        ShowError(page, message);
        break;
    case kTownWriteFailed:
        snprintf(message, sizeof message, Tr("Cannot save the town in the file %s: %s"), TownListPath,
                 SafeFileStatusText(status));
        ShowError(page, message);
        break;
    case kTownLockNotAFile: {
        char named[kMessageSize + 2 * kShellPathSize];
        snprintf(named, sizeof named,
                 Tr("Cannot save the town in the file %s: its lock file %s%s is not a plain file (a folder, device, "
                    "pipe or link), so it is left alone."),
                 TownListPath, TownListPath, kFileLockSuffix);
        ShowError(page, named);
        break;
    }
    case kTownListTooLarge:
        snprintf(message, sizeof message, Tr("Cannot save the town in the file %s: the list is larger than 1 GB."),
                 TownListPath);
        ShowError(page, message);
        break;
    }
}

// ---- A place not chosen yet -------------------------------------------------------

// The computer's zone and the town of it proposed, looked up once a run: a newcomer
// need not press "Get" nor look for the town, only check them.
static bool PlaceProposed = false;
static int ProposedZone = kNoZoneChosen;
static int ProposedOffsetMinutes = 0;
static bool HaveProposedOffset = false;
static TownEntry ProposedTown;
static bool HaveProposedTown = false;
// The page's own instructions, shown again once the place is chosen.
static char PlaceInstructions[768];   // UTF-8: the template's English, read before the page is translated

static void ProposePlace()
{
    PlaceProposed = true;
    SystemZoneReport report;
    QuerySystemZone(&report);
    SystemZone system;
    if (!ReadSystemZone(report, nullptr, SystemUtcSeconds(), &system)) return;   // nothing proposed
    ProposedOffsetMinutes = system.offsetMinutes;
    HaveProposedOffset = true;
    ProposedZone = system.zoneName != nullptr ? FindZone(system.zoneName) : kNoZoneChosen;
    if (ProposedZone >= 0) HaveProposedTown = NearestTownOfZone(TownListPath, ZoneName(ProposedZone), &ProposedTown);
}

// Asks for the place while none is chosen, with the computer's zone and the nearest
// listed town of it in the boxes; nothing is kept until the user confirms.
static void AskForThePlace(HWND page)
{
    // The template's instructions, read once: a kept page may show the prompt by now.
    if (PlaceInstructions[0] == '\0') GetItemTextUtf8(page, IDC_PLACE_PROMPT, PlaceInstructions, sizeof PlaceInstructions);
    if (PlaceIsChosen(CurrentLocation, CurrentSettingsBlock)) return;
    SetItemTextUtf8(page, IDC_PLACE_PROMPT, Tr(kChooseYourPlacePrompt));
    if (!PlaceProposed) ProposePlace();
    if (ProposedZone >= 0) ShowChosenZone(page, ProposedZone);
    if (HaveProposedOffset) ShowOffset(page, ProposedOffsetMinutes);
    if (!HaveProposedTown) return;
    SetDlgItemTextA(page, IDC_TOWN_NAME, ProposedTown.name);
    ShowCoordinate(page, IDC_LATITUDE, ProposedTown.latitude);
    ShowCoordinate(page, IDC_LONGITUDE, ProposedTown.longitude);
    HWND townBox = GetDlgItem(page, IDC_TOWN_LIST);
    SendMessageA(townBox, CB_SETCURSEL, TownBoxItemOfLine(townBox, ProposedTown.lineIndex), 0);
}

// The place in use is the user's from now on: reminders may fire.
static void PlaceConfirmed(HWND page)
{
    ConfirmPlace(CurrentLocation, &CurrentSettingsBlock);
    if (PlaceInstructions[0] != '\0') SetItemTextUtf8(page, IDC_PLACE_PROMPT, Tr(PlaceInstructions));
}

// ---- The zone chooser ------------------------------------------------------------

// The open list as long as its items, up to kVisibleZones lines: a drop-down combo box's
// window height is that of its edit part and its open list together.
static void FitZoneList(HWND box, int count)
{
    int lines = count < 1 ? 1 : count > kVisibleZones ? kVisibleZones : count;
    int field = (int)SendMessageA(box, CB_GETITEMHEIGHT, (WPARAM)-1, 0);
    int item = (int)SendMessageA(box, CB_GETITEMHEIGHT, 0, 0);
    if (field <= 0 || item <= 0) return;
    static const int kFrames = 8;   // the borders of the edit part and of the list
    RECT rect;
    GetWindowRect(box, &rect);
    SetWindowPos(box, NULL, 0, 0, rect.right - rect.left, field + item * lines + kFrames,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Lists the zones that match the chooser's text, keeping the text and the caret: a
// drop-down combo box empties its edit part when its list is emptied. Returns how many.
static int ListMatchingZones(HWND page)
{
    HWND box = GetDlgItem(page, IDC_ZONE);
    char typed[kZoneItemSize];
    GetWindowTextA(box, typed, sizeof typed);
    DWORD selection = (DWORD)SendMessageA(box, CB_GETEDITSEL, 0, 0);
    static int zones[kListedZones];
    int count = MatchZones(typed, zones, kListedZones);
    long long now = SystemUtcSeconds();

    SettingTexts = true;
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char item[kZoneItemSize];
        FormatZoneItem(zones[i], now, item, sizeof item);
        LRESULT index = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        if (index >= 0) SendMessageA(box, CB_SETITEMDATA, index, zones[i]);
    }
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    FitZoneList(box, count);
    SetWindowTextA(box, typed);
    SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(LOWORD(selection), HIWORD(selection)));
    SettingTexts = false;
    InvalidateRect(box, NULL, TRUE);
    return count;
}

// The user typed in the chooser: the list shrinks to the matching zones and opens, so
// that a click or the arrow keys and Enter choose one; the line below says whether the
// text names a zone yet.
static void OnZoneTyped(HWND page)
{
    HWND box = GetDlgItem(page, IDC_ZONE);
    char typed[kZoneItemSize];
    GetWindowTextA(box, typed, sizeof typed);
    DWORD selection = (DWORD)SendMessageA(box, CB_GETEDITSEL, 0, 0);
    int count = ListMatchingZones(page);
    bool open = SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (count > 0 && typed[0] != '\0' && !open) {
        // Opening the list selects the item that starts like the text and puts it into
        // the edit part: the user's text and caret are put back.
        SettingTexts = true;
        SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
        SendMessageA(box, CB_SETCURSEL, (WPARAM)-1, 0);
        SetWindowTextA(box, typed);
        SendMessageA(box, CB_SETEDITSEL, 0, MAKELPARAM(LOWORD(selection), HIWORD(selection)));
        SettingTexts = false;
        SetCursor(LoadCursor(NULL, IDC_ARROW));   // the open list hides the mouse pointer
    }
    ShowZoneStatus(page, ZoneOfChooserText(typed));
}

// An item of the chooser's list chosen (a click, or Enter on it).
static void OnZoneItemChosen(HWND page)
{
    HWND box = GetDlgItem(page, IDC_ZONE);
    LRESULT item = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR) return;
    LRESULT zone = SendMessageA(box, CB_GETITEMDATA, item, 0);
    if (zone == CB_ERR || zone < 0 || zone >= ZoneCount()) return;
    ShowChosenZone(page, (int)zone);
    KeepZone(ChosenZone);
    KeepOffset(ZoneOffsetAtInstant(ChosenZone, SystemUtcSeconds()).offsetMinutes);
}

// The zone the chooser's text names; on a text that names none, the message is shown.
static bool ReadZone(HWND page, int* zone)
{
    char text[kZoneItemSize];
    if (!ReadBoxText(page, IDC_ZONE, text, sizeof text)) text[0] = '?';
    int named = ZoneOfChooserText(text);
    if (named == kUnknownZoneText) {
        RefuseBox(page, IDC_ZONE, Tr(kUnknownZoneMessage));
        return false;
    }
    *zone = named;
    return true;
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
    SendMessageA(yearBox, CB_SETCURSEL, ReportDate.year - FirstListedYear, 0);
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

// ---- The language ---------------------------------------------------------------------

// Item data of "Windows' language"; the others' is their row in the CLDR table plus one
// (CB_GETITEMDATA's -1 is its error).
static const int kWindowsLanguageItem = 0;

static void AddLanguageItem(HWND box, const char* text, int itemData)
{
    std::vector<wchar_t> wide = Utf8ToWide(text);
    LRESULT item = SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.data()));
    if (item >= 0) SendMessageW(box, CB_SETITEMDATA, item, itemData);
}

// "Windows' language", then English and our languages, each by its own name (so that a
// user finds theirs whatever the windows speak now); the settings' choice selected.
static void FillLanguageBox(HWND page)
{
    HWND box = GetDlgItem(page, IDC_LANGUAGE);
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    AddLanguageItem(box, Tr("Windows' language"), kWindowsLanguageItem);
    int chosen = CurrentSettingsBlock.language[0] == '\0' ? 0 : -1;
    for (int i = 0; i < CldrLanguageCount(); ++i) {
        AddLanguageItem(box, CldrLanguage(i)->ownName, i + 1);
        if (std::strcmp(CldrLanguage(i)->code, CurrentSettingsBlock.language) == 0) chosen = i + 1;
    }
    SendMessageW(box, CB_SETCURSEL, chosen, 0);
}

// A language chosen: kept in the settings at once, and the windows made again in it
// (after this notice has been handled: the page goes with them).
static LRESULT OnLanguageBox(HWND, WORD notifyCode, HWND box)
{
    if (notifyCode != CBN_SELENDOK) return 0;
    LRESULT item = SendMessageW(box, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR) return 1;
    LRESULT row = SendMessageW(box, CB_GETITEMDATA, item, 0);
    if (row == CB_ERR || row < kWindowsLanguageItem || row > CldrLanguageCount()) return 1;
    const char* code = row == kWindowsLanguageItem ? "" : CldrLanguage((int)row - 1)->code;
    if (std::strcmp(code, CurrentSettingsBlock.language) == 0) return 1;
    snprintf(CurrentSettingsBlock.language, sizeof CurrentSettingsBlock.language, "%s", code);
    SaveSettings();   // a failure is told when the program closes
    // English chosen where Windows' language is English already: nothing to make again.
    if (std::strcmp(ChooseLanguage(code, GetUserDefaultUILanguage()), LanguageCode()) != 0)
        PostMessageA(MainWindow, kLanguageChosenMessage, 0, 0);
    return 1;
}

// The box draws each language's name in a face that has its letters (Bengali's own name
// in a Latin face would be boxes): a font per item, made when first drawn, kept for the run.
static const int kLanguageItemCount = 16;   // more than the box lists
static HFONT LanguageItemFonts[kLanguageItemCount];
static bool LanguageItemFontMade[kLanguageItemCount];
static const int kLanguageItemPadding = 2;   // pixels left and right of a name, and above and below

static LRESULT OnMeasureItem(HWND page, WPARAM, LPARAM lParam)
{
    MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item->CtlType != ODT_COMBOBOX || item->CtlID != IDC_LANGUAGE) return 0;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(page, WM_GETFONT, 0, 0));
    item->itemHeight = (UINT)(FontLineHeight(font) + kLanguageItemPadding);
    return 1;
}

static LRESULT OnDrawItem(HWND, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlType != ODT_COMBOBOX || item->CtlID != IDC_LANGUAGE) return 0;
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item->itemID == (UINT)-1) return 1;   // an empty box
    wchar_t text[64] = L"";
    if (SendMessageW(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0) < 64)
        SendMessageW(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
    // "Windows' language" in the language in use; the others each in its own face.
    int row = (int)item->itemData;
    HFONT font = LanguageFont() ? LanguageFontForText(LanguageNames()->code, text) : nullptr;
    if (row > kWindowsLanguageItem && row < kLanguageItemCount && row <= CldrLanguageCount()) {
        if (!LanguageItemFontMade[row]) LanguageItemFonts[row] = MakeLanguageFont(CldrLanguage(row - 1)->code);
        LanguageItemFontMade[row] = true;
        font = LanguageItemFonts[row];
    }
    if (!font) font = reinterpret_cast<HFONT>(SendMessageW(item->hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(item->hDC, font);
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT place = item->rcItem;
    place.left += kLanguageItemPadding;
    place.right -= kLanguageItemPadding;
    DrawTextW(item->hDC, text, -1, &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(item->hDC, old);
    if (item->itemState & ODS_FOCUS) DrawFocusRect(item->hDC, &item->rcItem);
    return 1;
}

// What was typed and not used yet, while the pages are made again in another language.
static const int kTypedBoxes[] = {IDC_LATITUDE, IDC_LONGITUDE, IDC_TIME_ZONE, IDC_TOWN_NAME, IDC_ZONE};
static const int kTypedBoxCount = sizeof kTypedBoxes / sizeof kTypedBoxes[0];
static const int kTypedTextSize = 320;   // characters, more than any of the boxes takes
static struct {
    wchar_t texts[kTypedBoxCount][kTypedTextSize];
    int townItem;
    int chosenZone;
} Typing;

void KeepOptionsPageTyping(HWND page)
{
    for (int i = 0; i < kTypedBoxCount; ++i) GetDlgItemTextW(page, kTypedBoxes[i], Typing.texts[i], kTypedTextSize);
    Typing.townItem = (int)SendDlgItemMessageW(page, IDC_TOWN_LIST, CB_GETCURSEL, 0, 0);
    Typing.chosenZone = ChosenZone;
}

void PutBackOptionsPageTyping(HWND page)
{
    SettingTexts = true;   // the user's own text back, not a new change of theirs
    for (int i = 0; i < kTypedBoxCount; ++i) SetDlgItemTextW(page, kTypedBoxes[i], Typing.texts[i]);
    SendDlgItemMessageW(page, IDC_TOWN_LIST, CB_SETCURSEL, Typing.townItem, 0);
    SettingTexts = false;
    ChosenZone = Typing.chosenZone;
    ListMatchingZones(page);
    char zoneText[kZoneItemSize];
    GetItemTextUtf8(page, IDC_ZONE, zoneText, sizeof zoneText);
    ShowZoneStatus(page, ZoneOfChooserText(zoneText));
    SetFocus(GetDlgItem(page, IDC_LANGUAGE));
}

// ---- Messages -----------------------------------------------------------------------

// The settings in use, shown in the boxes: on the page's first showing and on each
// later one (the page is kept while another tab is shown, and what it shows may have
// changed meanwhile; what was typed and not used is let go, as on a new page).
static void ShowCurrentSettings(HWND page)
{
    SendDlgItemMessageA(page, IDC_MONTH, CB_SETCURSEL, ReportDate.month - 1, 0);
    SendDlgItemMessageA(page, IDC_YEAR, CB_SETCURSEL, ReportDate.year - FirstListedYear, 0);
    HWND townBox = GetDlgItem(page, IDC_TOWN_LIST);
    SendMessageA(townBox, CB_SETCURSEL, LoadTownList(townBox), 0);
    SetDlgItemTextA(page, IDC_SAVED_TOWN, "");

    ShowTown(page);
    ShowTimeZone(page);
    SetBoxText(page, IDC_ZONE, "");
    ListMatchingZones(page);
    ShowChosenZone(page, CurrentSettingsBlock.zoneName[0] != '\0' ? FindZone(CurrentSettingsBlock.zoneName)
                                                                  : kNoZoneChosen);
    ShowTimeZone(page);   // the offset kept, even when the zone's has changed since
    AskForThePlace(page);
    SendDlgItemMessageA(page, IDC_METHOD, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(page, IDC_ASR_SCHOOL, CB_RESETCONTENT, 0, 0);
    FillConventionBoxes(page);
    FillLanguageBox(page);
}

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    if (!ReportDateTaken) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        ReportDate.year = now.wYear;
        ReportDate.month = now.wMonth;
        FirstListedYear = now.wYear;
        ReportDateTaken = true;
    }
    FillMonthAndYear(page);
    AttachTownTyping(GetDlgItem(page, IDC_TOWN_LIST));

    SendDlgItemMessageA(page, IDC_LATITUDE, EM_LIMITTEXT, kCoordinateTextLength, 0);
    SendDlgItemMessageA(page, IDC_LONGITUDE, EM_LIMITTEXT, kCoordinateTextLength, 0);
    SendDlgItemMessageA(page, IDC_TIME_ZONE, EM_LIMITTEXT, kTimeZoneTextLength, 0);
    SendDlgItemMessageA(page, IDC_TOWN_NAME, EM_LIMITTEXT, kTypedTownNameLength, 0);
    SendDlgItemMessageA(page, IDC_ZONE, CB_LIMITTEXT, kZoneItemSize - 1, 0);
    ShowCurrentSettings(page);
    return 1;
}

static LRESULT OnShownAgain(HWND page, WPARAM, LPARAM)
{
    ShowCurrentSettings(page);
    return 1;
}

// "Get": the computer's own zone: its offset now, minutes kept, and its tz zone when
// Windows names one (then the month's table follows that zone's clock day by day).
static LRESULT OnGetTimeZone(HWND page, WORD, HWND)
{
    SystemZoneReport report;
    QuerySystemZone(&report);
    SystemZone system;
    // The zone chosen stays when it is Windows' zone under another name (Zagreb for
    // "Central European Standard Time", which CLDR names Warsaw for short).
    const char* kept = ChosenZone >= 0 ? ZoneName(ChosenZone) : nullptr;
    if (!ReadSystemZone(report, kept, SystemUtcSeconds(), &system)) {
        ShowError(page, Tr(kSystemZoneUnknownMessage));
        return 1;
    }
    int zone = system.zoneName != nullptr ? FindZone(system.zoneName) : kNoZoneChosen;
    ShowChosenZone(page, zone < 0 ? kNoZoneChosen : zone);
    ShowOffset(page, system.offsetMinutes);   // the computer's clock, not the table's guess
    KeepZone(ChosenZone);
    KeepOffset(system.offsetMinutes);
    return 1;
}

// "Create Praying Times": the month's report for the typed place, then the view page.
static LRESULT OnCreateReport(HWND page, WORD, HWND)
{
    PlaceInput place = {0.0, 0.0, 0, 0};
    int zone = kNoZoneChosen;
    if (!ReadPlace(page, true, &place) || !ReadZone(page, &zone)) return 1;
    // Only typing is held to 99 characters: a town chosen from a hand-edited list may
    // have a longer name, which the place keeps as far as its field holds.
    char name[kTownNameSize];
    GetItemTextUtf8(page, IDC_TOWN_NAME, name, sizeof name);

    // With a zone its clock holds, and the record keeps the offset in force now.
    if (zone >= 0) place.offsetMinutes = ZoneOffsetAtInstant(zone, SystemUtcSeconds()).offsetMinutes;
    CurrentLocation.latitude = place.latitude;
    CurrentLocation.longitude = place.longitude;
    KeepOffset(place.offsetMinutes);
    KeepZone(zone);
    SetTownName(name);
    PlaceConfirmed(page);
    TakeChosenMonth(page);
    if (!DataPathFits(page, ReportPath, "VivadezAvizu.txt")) return 1;
    ConventionChoice convention;
    CurrentConventionChoice(&convention);

    // With a zone, each day on the clock in force that day; else the offset all month.
    if (!WriteMonthlyReportForPlace(ReportPath, CurrentLocation, zone, place.offsetMinutes, ReportDate.year,
                                    ReportDate.month, &convention)) {
        char message[kMessageSize];
        snprintf(message, sizeof message, Tr("Cannot write the file %s"), ReportPath);
        ShowError(page, message);
        return 1;
    }
    TimesClock clock = {zone, place.offsetMinutes};
    KeepReportRequest(CurrentLocation.townName, CurrentLocation.latitude, CurrentLocation.longitude, clock, convention,
                      CurrentSettingsBlock.hijriAdjustDays, ReportDate.year, ReportDate.month, &LastReport);
    // A place that made its report is kept at once: a crash later loses nothing. A
    // failure here is told when the program closes.
    SaveSettings();
    // Selecting a tab in code does not notify: show the page ourselves (this one is hidden).
    HWND tabs = GetDlgItem(MainWindow, IDC_TAB);
    SendMessageA(tabs, TCM_SETCURSEL, kReportTabIndex, 0);
    ShowSelectedPage();
    return 1;
}

// "My mosque...": the timetable dialog for the place and clock the page shows.
static LRESULT OnMatchMosque(HWND page, WORD, HWND)
{
    PlaceInput place = {0.0, 0.0, 0, 0};
    int zone = kNoZoneChosen;
    if (!ReadPlace(page, true, &place) || !ReadZone(page, &zone)) return 1;
    TimesClock clock = {zone, place.offsetMinutes};
    OpenMatchMosqueDialog(page, place.latitude, place.longitude, clock);
    return 1;
}

// A town chosen in the town box (only a real choice, CBN_SELENDOK, counts). A list
// closed without a choice is set back once it has closed (see OnRestoreTownBox).
static LRESULT OnTownBox(HWND page, WORD notifyCode, HWND control)
{
    if (notifyCode == CBN_SELENDCANCEL) {
        PostMessageA(page, kRestoreTownBoxMessage, 0, 0);
        return 1;
    }
    if (notifyCode != CBN_SELENDOK) return 0;
    int position = (int)SendMessageA(control, CB_GETCURSEL, 0, 0);
    int zone = kNoZoneChosen;
    char lineZone[kZoneNameSize];
    if (!ReadTownAt(control, position, &zone, lineZone)) return 1;
    PlaceConfirmed(page);
    ShowTown(page);
    // A town whose line names a zone brings it; one without keeps the zone chosen, and
    // a zone the data does not know is said to be so below the chooser.
    if (zone >= 0) {
        ShowChosenZone(page, zone);
        KeepZone(zone);
        KeepOffset(ZoneOffsetAtInstant(zone, SystemUtcSeconds()).offsetMinutes);
    } else if (lineZone[0] != '\0') {
        char warning[kMessageSize];
        snprintf(warning, sizeof warning, Tr("The town's zone %s is not a zone of the tz database; the zone chosen is kept."),
                 lineZone);
        SetItemTextUtf8(page, IDC_ZONE_STATUS, warning);
    }
    return 1;
}

// The chooser: typing filters its list, choosing an item takes the zone.
static LRESULT OnZoneBox(HWND page, WORD notifyCode, HWND)
{
    if (SettingTexts) return 0;
    if (notifyCode == CBN_EDITCHANGE) {
        OnZoneTyped(page);
        return 1;
    }
    if (notifyCode == CBN_SELENDOK) {
        OnZoneItemChosen(page);
        return 1;
    }
    return 0;
}

// Typing in the offset box: an offset the chosen zone's clock never shows means a plain
// offset, and the zone is let go. A refused text, or one of the zone's own offsets
// (London's 0 or 1), keeps the zone, and the status line says that its clock holds.
static LRESULT OnOffsetBox(HWND page, WORD notifyCode, HWND)
{
    if (notifyCode != EN_CHANGE || SettingTexts) return 0;
    char text[kZoneStatusSize];
    if (!ReadBoxText(page, IDC_ZONE, text, sizeof text)) return 0;
    int zone = ZoneOfChooserText(text);
    if (zone < 0) return 0;
    char offset[kTimeZoneTextLength + 1];
    PlaceInput typed = {0.0, 0.0, 0, 0};
    bool taken = ReadBoxText(page, IDC_TIME_ZONE, offset, sizeof offset) &&
                 CheckPlaceInput("0", "0", offset, &typed) == kPlaceFieldNone;
    if (taken && !ZoneUsesOffset(zone, typed.offsetMinutes, SystemUtcSeconds())) {
        ChosenZone = kNoZoneChosen;
        SetBoxText(page, IDC_ZONE, "");
        ShowZoneStatus(page, kNoZoneChosen);
        return 1;
    }
    FormatZoneHoldsStatus(zone, text, sizeof text);
    SetItemTextUtf8(page, IDC_ZONE_STATUS, text);
    return 1;
}

// The town box shows the town of the name and coordinate boxes, or nothing.
static LRESULT OnRestoreTownBox(HWND page, WPARAM, LPARAM)
{
    char name[kTownNameSize], latitude[kCoordinateTextLength + 1], longitude[kCoordinateTextLength + 1];
    int line = -1;
    if (ReadBoxText(page, IDC_TOWN_NAME, name, sizeof name) &&
        ReadBoxText(page, IDC_LATITUDE, latitude, sizeof latitude) &&
        ReadBoxText(page, IDC_LONGITUDE, longitude, sizeof longitude))
        line = LineOfListedTown(name, latitude, longitude);
    HWND townBox = GetDlgItem(page, IDC_TOWN_LIST);
    SendMessageA(townBox, CB_SETCURSEL, TownBoxItemOfLine(townBox, line), 0);
    return 1;
}

// A month or year chosen: kept for the report and for the next visit of the page.
static LRESULT OnMonthOrYear(HWND page, WORD notifyCode, HWND)
{
    if (notifyCode != CBN_SELCHANGE && notifyCode != CBN_SELENDOK) return 0;
    TakeChosenMonth(page);
    return 1;
}

// "Save this Town info": the typed town and its zone, when one is chosen (not its
// offset), into the town list.
static LRESULT OnSaveTown(HWND page, WORD, HWND)
{
    PlaceInput place = {0.0, 0.0, 0, 0};
    char name[kTypedTownNameLength + 1];
    int zone = kNoZoneChosen;
    if (!ReadPlace(page, false, &place) || !ReadTownName(page, name, sizeof name) || !ReadZone(page, &zone))
        return 1;
    CurrentLocation.latitude = place.latitude;
    CurrentLocation.longitude = place.longitude;
    SetTownName(name);
    PlaceConfirmed(page);
    SetDlgItemTextA(page, IDC_SAVED_TOWN, "");
    AppendTown(page, zone);
    return 1;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
    {kRestoreTownBoxMessage, OnRestoreTownBox},
    {kPageShownAgainMessage, OnShownAgain},
    {WM_MEASUREITEM, OnMeasureItem},
    {WM_DRAWITEM, OnDrawItem},
};
static const CommandHandler kCommands[] = {
    {IDC_GET_TIME_ZONE, OnGetTimeZone},
    {IDC_CREATE_REPORT, OnCreateReport},
    {IDC_TOWN_LIST, OnTownBox},
    {IDC_MONTH, OnMonthOrYear},
    {IDC_YEAR, OnMonthOrYear},
    {IDC_SAVE_TOWN, OnSaveTown},
    {IDC_ZONE, OnZoneBox},
    {IDC_TIME_ZONE, OnOffsetBox},
    {IDC_METHOD, OnMethodBox},
    {IDC_ASR_SCHOOL, OnAsrBox},
    {IDC_CONVENTION_MORE, OnConventionMore},
    {IDC_CONGREGATION, OnCongregation},
    {IDC_MATCH_MOSQUE, OnMatchMosque},
    {IDC_LANGUAGE, OnLanguageBox},
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK OptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
