#include "dovenar/shell/convention_controls_win32.h"

#include "common/dispatch_win32.h"
#include "common/messages.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "common/ui_text_win32.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/place_input.h"
#include "dovenar/shell/shell_state_win32.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const wchar_t kConventionDialog[] = L"IDD_PT_CONVENTION";
static const int kAdjustmentTextLength = 4;   // "-120"
static const int kElevationTextLength = 8;

void CurrentConventionChoice(ConventionChoice* choice)
{
    ConventionChoiceFromSettings(CurrentSettingsBlock, choice);
}

static void StoreChoice(const ConventionChoice& choice)
{
    StoreConventionChoice(choice, &CurrentSettingsBlock);
}

static void AddItem(HWND box, const char* text, int itemData)
{
    LRESULT item = AddComboTextUtf8(box, text);
    if (item >= 0) SendMessageA(box, CB_SETITEMDATA, item, itemData);
}

static int ChosenData(HWND box)
{
    LRESULT item = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR) return -1;
    LRESULT data = SendMessageA(box, CB_GETITEMDATA, item, 0);
    return data == CB_ERR ? -1 : (int)data;
}

static const char* const kAsrTitles[] = {N_("Standard (Shafi'i)"), N_("Hanafi")};
// The longest method's name does not fit the closed box: its list opens wider (pixels).
static const int kMethodListWidth = 330;

void FillConventionBoxes(HWND page)
{
    ConventionChoice choice;
    CurrentConventionChoice(&choice);
    HWND methods = GetDlgItem(page, IDC_METHOD);
    for (int i = 0; i < kConventionCount; ++i) AddItem(methods, kConventions[i].title, i);
    SendMessageA(methods, CB_SETDROPPEDWIDTH, kMethodListWidth, 0);
    SendMessageA(methods, CB_SETCURSEL, choice.convention - kConventions, 0);
    HWND schools = GetDlgItem(page, IDC_ASR_SCHOOL);
    for (int i = 0; i < kAsrSchoolCount; ++i) AddItem(schools, Tr(kAsrTitles[i]), i);
    SendMessageA(schools, CB_SETCURSEL, choice.asrSchool, 0);
}

// Whatever box notification may follow a change of what the box shows: a choice with the
// mouse or the keys (open or closed), or a browse that was cancelled and put back. The
// box's selection is taken as it now stands.
static bool ShownChoiceMayHaveChanged(WORD notifyCode)
{
    return notifyCode == CBN_SELCHANGE || notifyCode == CBN_SELENDOK || notifyCode == CBN_SELENDCANCEL;
}

LRESULT OnMethodBox(HWND, WORD notifyCode, HWND control)
{
    if (!ShownChoiceMayHaveChanged(notifyCode)) return 0;
    int index = ChosenData(control);
    if (index < 0 || index >= kConventionCount) return 1;
    ConventionChoice choice;
    CurrentConventionChoice(&choice);
    choice.convention = &kConventions[index];
    StoreChoice(choice);
    return 1;
}

LRESULT OnAsrBox(HWND, WORD notifyCode, HWND control)
{
    if (!ShownChoiceMayHaveChanged(notifyCode)) return 0;
    int index = ChosenData(control);
    if (index < 0 || index >= kAsrSchoolCount) return 1;
    ConventionChoice choice;
    CurrentConventionChoice(&choice);
    choice.asrSchool = index;
    StoreChoice(choice);
    return 1;
}

// ---- The "More..." dialog -------------------------------------------------------------

static const int kAdjustBoxes[kAdjustedTimes] = {IDC_ADJUST_FAJR, IDC_ADJUST_SUNRISE, IDC_ADJUST_DHUHR,
                                                 IDC_ADJUST_ASR, IDC_ADJUST_MAGHRIB, IDC_ADJUST_ISHA};
static const char* const kAdjustNames[kAdjustedTimes] = {N_("Fajr"), N_("Sunrise"), N_("Dhuhr"),
                                                         N_("Asr"),  N_("Maghrib"), N_("Isha")};
// Items of the rule box: the method's own rule first (item data -1), then each rule.
static const char* const kRuleTitles[] = {
    N_("Reference latitude (45 degrees)"), N_("Middle of the night"),     N_("One seventh of the night"),
    N_("Angle-based"),                     N_("Seasonal minutes"),        N_("Nearest latitude (48.5 degrees)"),
    N_("Nearest day"),
};
static const char kOwnRuleTitle[] = N_("The method's own rule");

static LRESULT OnDialogInit(HWND dialog, WPARAM, LPARAM)
{
    TranslateWindowTexts(dialog);
    ConventionChoice choice;
    CurrentConventionChoice(&choice);
    HWND rules = GetDlgItem(dialog, IDC_HIGH_LATITUDE);
    AddItem(rules, Tr(kOwnRuleTitle), kConventionHighLatitudeRule);
    for (int i = 0; i < kHighLatitudeRuleCount; ++i) AddItem(rules, Tr(kRuleTitles[i]), i);
    SendMessageA(rules, CB_SETCURSEL, choice.highLatitudeRule + 1, 0);
    for (int i = 0; i < kAdjustedTimes; ++i) {
        char text[16];
        snprintf(text, sizeof text, "%d", (int)choice.adjustMinutes[i]);
        SendDlgItemMessageA(dialog, kAdjustBoxes[i], EM_LIMITTEXT, kAdjustmentTextLength, 0);
        SetDlgItemTextA(dialog, kAdjustBoxes[i], text);
    }
    char elevation[32] = "";
    if (choice.hasElevation) snprintf(elevation, sizeof elevation, "%g", choice.elevationMetres);
    SendDlgItemMessageA(dialog, IDC_ELEVATION, EM_LIMITTEXT, kElevationTextLength, 0);
    SetDlgItemTextA(dialog, IDC_ELEVATION, elevation);
    static const int kElevationBox[] = {IDC_ELEVATION};
    ShowLeftToRight(dialog, kAdjustBoxes, kAdjustedTimes);
    ShowLeftToRight(dialog, kElevationBox, 1);
    return 1;
}

static void Refuse(HWND dialog, int box, const char* message)
{
    ShowMessageUtf8(dialog, message, ProductName, MB_OK | MB_ICONERROR);
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, box)), TRUE);
}

// The whole text is a whole number (an empty box is 0).
static bool ReadWholeNumber(const char* text, long* value)
{
    if (text[0] == '\0') {
        *value = 0;
        return true;
    }
    return ParseWholeNumberText(text, value);
}

static LRESULT OnDialogOk(HWND dialog, WORD, HWND)
{
    ConventionChoice choice;
    CurrentConventionChoice(&choice);
    char text[32];
    for (int i = 0; i < kAdjustedTimes; ++i) {
        GetDlgItemTextA(dialog, kAdjustBoxes[i], text, sizeof text);
        long minutes = 0;
        if (!ReadWholeNumber(text, &minutes) || minutes < -kMostAdjustMinutes || minutes > kMostAdjustMinutes) {
            char message[320];
            snprintf(message, sizeof message, Tr("%s: type whole minutes from -%ld to %ld."), Tr(kAdjustNames[i]),
                     kMostAdjustMinutes, kMostAdjustMinutes);
            Refuse(dialog, kAdjustBoxes[i], message);
            return 1;
        }
        choice.adjustMinutes[i] = (double)minutes;
    }
    GetDlgItemTextA(dialog, IDC_ELEVATION, text, sizeof text);
    if (text[0] == '\0') {
        choice.hasElevation = false;
        choice.elevationMetres = 0.0;
    } else {
        double metres = 0.0;
        if (!ParseDecimalText(text, &metres) || !(metres >= 0.0 && metres <= kHighestElevationMetres)) {
            char message[320];
            snprintf(message, sizeof message, Tr("Elevation: type metres from 0 to %g, or leave it empty."),
                     kHighestElevationMetres);
            Refuse(dialog, IDC_ELEVATION, message);
            return 1;
        }
        choice.hasElevation = true;
        choice.elevationMetres = metres;
    }
    int rule = ChosenData(GetDlgItem(dialog, IDC_HIGH_LATITUDE));
    if (rule >= kConventionHighLatitudeRule && rule < kHighLatitudeRuleCount) choice.highLatitudeRule = rule;
    StoreChoice(choice);
    EndDialog(dialog, IDOK);
    return 1;
}

static const MessageHandler kDialogMessages[] = {
    {WM_INITDIALOG, OnDialogInit},
    {WM_CLOSE, OnModalDialogClose},
};
static const CommandHandler kDialogCommands[] = {
    {IDOK, OnDialogOk},
    {IDCANCEL, OnModalDialogCancel},
};
static const DispatchTables kDialogTables = MakeDispatchTables(kDialogMessages, kDialogCommands);

static INT_PTR CALLBACK ConventionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchModalDialogMessage(kDialogTables, dialog, message, wParam, lParam);
}

LRESULT OnConventionMore(HWND page, WORD, HWND)
{
    LanguageDialogBox(kConventionDialog, page, ConventionDialogProc);
    return 1;
}
