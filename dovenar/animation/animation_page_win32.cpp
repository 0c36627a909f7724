// The praying animation page: the prayer list, the picture strip played step by step on
// the page's own timer, the recitation panels (Arabic, its transliteration, its meaning in
// the user's language), the speed and the step-by-step mode.
// What outlives the page (the step machine's state, the delay, the mode, the texts shown
// so far, whether a prayer is under way) is process-wide; the page itself keeps nothing.
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/animation/arabic_panel_win32.h"
#include "dovenar/animation/figure_frames.h"
#include "dovenar/animation/lesson_pace.h"
#include "dovenar/animation/lesson_texts.h"
#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/prayer_list.h"
#include "dovenar/animation/picture_strip_win32.h"
#include "dovenar/animation/prayer_steps.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

const UINT_PTR kStepTimerId = 3646;
const UINT kDefaultStepDelay = 100;    // milliseconds
const UINT kShortestStepDelay = 10;    // milliseconds
const UINT kLongestStepDelay = 5000;   // milliseconds: slow enough to read every text

const char kPauseCaption[] = N_("Pause");
const char kResumeCaption[] = N_("Resume");
// Said above the article where the user's language is not English.
const char kArticleInEnglish[] = N_("This introduction is in English; its translation is not complete yet.");

}  // namespace

// The page's part of the run's state; it survives the page, as AnimationState does.
struct AnimationPageState {
    UINT_PTR timerRunning;   // the step timer's identifier while it runs, else 0
    UINT stepDelay;          // milliseconds between two steps
    int shownText;           // firstText when the panels were last filled
    bool painting;           // a paint is in progress
    bool prayerBegun;        // a prayer was started in this run
    bool stepByStep;         // stop at each new text until Next
    bool holding;            // the timer runs at a reading time, not at stepDelay
    bool waitingForNext;     // step by step: stopped at a new text
};

static AnimationState Animation = RestingAnimationState();
static AnimationPageState AnimationPage = {0, kDefaultStepDelay, 0, false, false, false, false, false};
static TextHistory ShownTexts;   // the texts of the prayer under way, for Back
static HWND KeyPage;             // the page whose keys the hook watches
static HHOOK KeyHook;

namespace {

void SetPauseCaption(HWND page, const char* caption)
{
    SetItemTextUtf8(page, IDC_ANIMATION_PAUSE, Tr(caption));   // in the language in use
}

void StartStepTimer(HWND page)
{
    AnimationPage.timerRunning = SetTimer(page, kStepTimerId, AnimationPage.stepDelay, nullptr);
    AnimationPage.holding = false;
    AnimationPage.waitingForNext = false;
}

void StopStepTimer(HWND page)
{
    KillTimer(page, kStepTimerId);
    AnimationPage.timerRunning = 0;
}

bool PrayerUnderWay()
{
    return AnimationPage.prayerBegun && Animation.phase != kPhaseFinished;
}

// A meaning in the user's language (UTF-8): the lesson's English text, translated.
int MeaningLookup(int id, char* buffer, int size, void*)
{
    if (size <= 0) return 0;
    buffer[0] = '\0';
    const char* english = LessonText(id, nullptr);
    if (english == nullptr || english[0] == '\0') return 0;
    const char* shown = Tr(english);
    int length = static_cast<int>(std::strlen(shown));
    if (length > size - 1) return 0;   // too long for the panel: nothing rather than half
    std::memcpy(buffer, shown, static_cast<size_t>(length) + 1);
    return length;
}

// The article needs room: while it shows, the transliteration's panel also takes the
// Arabic panel's place (hidden); a recitation brings the template's three panels back.
RECT ArabicPanelPlace, RecitationPanelPlace;   // in the page's client coordinates

RECT PlaceInPage(HWND page, int control)
{
    RECT place;
    GetWindowRect(GetDlgItem(page, control), &place);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void LayPanelsFor(HWND page, bool article)
{
    HWND arabic = GetDlgItem(page, IDC_ANIMATION_ARABIC);
    RECT place = RecitationPanelPlace;
    if (article) place.top = ArabicPanelPlace.top;
    ShowWindow(arabic, article ? SW_HIDE : SW_SHOWNA);
    // Mirrored pages: the rectangle's sides swap in client coordinates.
    int left = place.left < place.right ? place.left : place.right;
    int width = place.left < place.right ? place.right - place.left : place.left - place.right;
    SetWindowPos(GetDlgItem(page, IDC_ANIMATION_RECITATION), nullptr, left, place.top, width,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// After a step the page made: a new text is noted for Back and then, by the mode, holds
// the lesson long enough to read it or stops it until Next.
void PaceAfterStep(HWND page, bool newText)
{
    if (newText) NoteTextStart(&ShownTexts, Animation);
    int words = newText ? WordsToRead(Animation.firstText, Animation.textCount, LessonTextLookup, nullptr) : 0;
    LessonPlan plan = PlanAfterStep(newText, words, AnimationPage.stepByStep, AnimationPage.stepDelay);
    if (plan.pause == kLessonWaitsForNext) {
        if (AnimationPage.timerRunning != 0) StopStepTimer(page);
        AnimationPage.waitingForNext = true;
        SetPauseCaption(page, kResumeCaption);
    } else if (plan.pause == kLessonHoldsToRead) {
        if (AnimationPage.timerRunning == 0) return;
        AnimationPage.timerRunning = SetTimer(page, kStepTimerId, plan.nextStepInMs, nullptr);
        AnimationPage.holding = true;
    } else if (AnimationPage.holding && AnimationPage.timerRunning != 0) {
        StartStepTimer(page);
    }
}

// A panel that shows the user's language in the language's face (the page's translation
// leaves its boxes in the template's font where that face has no Latin letters); one
// that shows Latin (the transliteration) in the page's own face, as in English.
void SetPanelFace(HWND page, HWND panel, bool usersLanguage)
{
    HFONT font = usersLanguage ? LanguageFont() : reinterpret_cast<HFONT>(SendMessageW(page, WM_GETFONT, 0, 0));
    if (font != nullptr && reinterpret_cast<HFONT>(SendMessageW(panel, WM_GETFONT, 0, 0)) != font)
        SendMessageW(panel, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// The meanings on a mirrored page: read right to left and aligned at the right, each
// text on its line, as the Arabic panel (an edit takes its alignment when it is made).
void ReadRightToLeft(HWND page, int control)
{
    HWND panel = GetDlgItem(page, control);
    if (!(GetWindowLongW(panel, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return;
    SetWindowLongW(panel, GWL_STYLE, (GetWindowLongW(panel, GWL_STYLE) & ~(ES_LEFT | ES_CENTER)) | ES_RIGHT);
    KeepReadingDirection(page, control, WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR);
}

// A new text set in a panel: shown from its first line, and the whole panel painted
// anew so that nothing of the texts before stays on the screen.
void FillPanel(HWND page, int control, int offset)
{
    static char text[kPanelTextLimit + 1];
    BuildPanelText(Animation.firstText, Animation.textCount, offset, offset == 0 ? LessonTextLookup : MeaningLookup,
                   nullptr, text);
    HWND panel = GetDlgItem(page, control);
    SetPanelFace(page, panel, offset != 0);
    std::vector<wchar_t> wide = Utf8ToWide(text);
    SendMessageW(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.data()));
    SendMessageA(panel, EM_SETSEL, 0, 0);
    SendMessageA(panel, WM_VSCROLL, SB_TOP, 0);
    InvalidateRect(panel, nullptr, TRUE);
}

// The article in the upper panel, whole, after a line that says it is in English where
// the user's language is another. Missing: the panel stays empty.
void ShowArticle(HWND page)
{
    LayPanelsFor(page, true);
    std::size_t size = 0;
    const char* article = LessonText(kArticleText, &size);
    if (article == nullptr) return;
    const char* notice = UsingEnglish() ? "" : Tr(kArticleInEnglish);
    size_t noticeLength = std::strlen(notice);
    const size_t kNoticeBreak = 4;   // CR LF CR LF: an empty line before the article
    char* text = static_cast<char*>(std::malloc(noticeLength + kNoticeBreak + size + 1));
    if (text == nullptr) return;
    size_t used = 0;
    if (noticeLength > 0) {
        std::memcpy(text, notice, noticeLength);
        std::memcpy(text + noticeLength, "\r\n\r\n", kNoticeBreak);
        used = noticeLength + kNoticeBreak;
    }
    std::memcpy(text + used, article, size);
    text[used + size] = '\0';
    std::vector<wchar_t> wide = Utf8ToWide(text);
    HWND panel = GetDlgItem(page, IDC_ANIMATION_RECITATION);
    SetPanelFace(page, panel, noticeLength > 0);   // the notice in the user's language
    SendMessageW(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.data()));
    std::free(text);
}

}  // namespace

// Plays the prayer of AnimationState's row from its beginning: its first step is made
// here, without drawing; the timer's ticks make the others.
static int PaintAnimation(HWND page, HDC dc, bool step);

// Plays the prayer of AnimationState's row from its beginning: its first step is made
// and shown here; the timer's ticks make the others. Its first text is a new one
// whatever was shown before: it holds the lesson for its reading time, or in
// step-by-step mode waits for Next.
static void StartPrayer(HWND page)
{
    if (AnimationPage.timerRunning != 0) StopStepTimer(page);
    BeginPrayer(&Animation, Animation.row);
    AdvanceAnimation(&Animation);
    AnimationPage.prayerBegun = true;
    ClearTextHistory(&ShownTexts);
    StartStepTimer(page);
    SetPauseCaption(page, kPauseCaption);
    PaceAfterStep(page, true);
    PaintAnimation(page, nullptr, false);
}

// Optionally makes one step, composes and shows the strip, and refills the panels when
// the first text changed. dc null: the strip control's own. Returns 1 when it drew; a
// paint that starts while another is in progress, or without a strip, draws nothing and
// makes no step.
static int PaintAnimation(HWND page, HDC dc, bool step)
{
    if (AnimationPage.painting || !PictureStripExists()) return 0;
    AnimationPage.painting = true;
    HWND strip = GetDlgItem(page, IDC_ANIMATION_STRIP);
    HDC ownDc = nullptr;
    if (dc == nullptr) dc = ownDc = GetDC(strip);
    int drew = 0;
    if (dc != nullptr && LockPictureStripHeader()) {
        if (step) AdvanceAnimation(&Animation);
        ComposeStrip(FigureFrameRecord(Animation.leftFrame), Animation.manFrame, Animation.womanFrame);
        UnlockPictureStripHeader();
        if (AnimationPage.shownText != Animation.firstText) {
            LayPanelsFor(page, false);
            ShowArabicRecitations(GetDlgItem(page, IDC_ANIMATION_ARABIC), Animation.firstText, Animation.textCount);
            FillPanel(page, IDC_ANIMATION_RECITATION, 0);
            FillPanel(page, IDC_ANIMATION_MEANING, kMeaningOffset);
            AnimationPage.shownText = Animation.firstText;
        }
        PresentStrip(dc);
        drew = 1;
    }
    if (ownDc != nullptr) ReleaseDC(strip, ownDc);
    AnimationPage.painting = false;
    return drew;
}

namespace {

// Next: "I have read it". A lesson stopped at a text goes on (in step-by-step mode to
// the next text, where it stops again); one that holds a text to be read goes on at
// once. A paused lesson stays paused; before any prayer the selected one starts.
void NextText(HWND page)
{
    if (!AnimationPage.prayerBegun) {
        LRESULT index = SendDlgItemMessageA(page, IDC_ANIMATION_PRAYERS, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR) Animation.row = static_cast<int>(index);
        StartPrayer(page);
        return;
    }
    if (Animation.phase == kPhaseFinished) return;
    bool goesOn = AnimationPage.timerRunning != 0 ? AnimationPage.holding : AnimationPage.waitingForNext;
    if (!goesOn) return;
    StartStepTimer(page);
    SetPauseCaption(page, kPauseCaption);
}

// Back: the text before the one shown, from its first step; the lesson stops there
// until Next (or Resume).
void PreviousText(HWND page)
{
    if (!BackOneText(&ShownTexts, &Animation)) return;
    if (AnimationPage.timerRunning != 0) StopStepTimer(page);
    AnimationPage.waitingForNext = true;
    SetPauseCaption(page, kResumeCaption);
    PaintAnimation(page, nullptr, false);
}

// In step-by-step mode Space and Right go on to the next text and Left back, wherever
// the focus is on the page, except in the lists and the delay box, which use the keys
// themselves.
bool TakesArrowKeys(HWND control)
{
    HWND page = KeyPage;
    return control == GetDlgItem(page, IDC_ANIMATION_PRAYERS) || control == GetDlgItem(page, IDC_ANIMATION_SPEED) ||
           control == GetDlgItem(page, IDC_ANIMATION_DELAY) || GetParent(control) == GetDlgItem(page, IDC_ANIMATION_PRAYERS) ||
           GetParent(control) == GetDlgItem(page, IDC_ANIMATION_SPEED);
}

LRESULT CALLBACK StepKeyHook(int code, WPARAM removed, LPARAM lParam)
{
    MSG* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == WM_KEYDOWN && KeyPage != nullptr &&
        AnimationPage.stepByStep && (message->hwnd == KeyPage || IsChild(KeyPage, message->hwnd)) &&
        !TakesArrowKeys(message->hwnd)) {
        WPARAM key = message->wParam;
        if (key == VK_SPACE || key == VK_RIGHT || key == VK_LEFT) {
            if (key == VK_LEFT) PreviousText(KeyPage);
            else NextText(KeyPage);
            message->message = WM_NULL;   // handled: no click, no focus move
        }
    }
    return CallNextHookEx(KeyHook, code, removed, lParam);
}

void WatchKeys(HWND page)
{
    KeyPage = page;
    if (KeyHook == nullptr) KeyHook = SetWindowsHookExA(WH_GETMESSAGE, StepKeyHook, nullptr, GetCurrentThreadId());
}

void StopWatchingKeys()
{
    if (KeyHook != nullptr) UnhookWindowsHookEx(KeyHook);
    KeyHook = nullptr;
    KeyPage = nullptr;
}

LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    HWND list = GetDlgItem(page, IDC_ANIMATION_PRAYERS);
    for (int row = 0; row < kPrayerRowCount; ++row) {
        LRESULT index = AddComboTextUtf8(list, Tr(PrayerTable[row].listText));
        SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), row);
    }
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(Animation.row), 0);
    SetDlgItemInt(page, IDC_ANIMATION_DELAY, AnimationPage.stepDelay, FALSE);
    HWND speeds = GetDlgItem(page, IDC_ANIMATION_SPEED);
    for (int k = 0; k < kLessonSpeedCount; ++k)
        AddComboTextUtf8(speeds, Tr(LessonSpeeds[k].label));
    SendMessageA(speeds, CB_SETCURSEL, static_cast<WPARAM>(LessonSpeedOfDelay(AnimationPage.stepDelay)), 0);
    CheckDlgButton(page, IDC_ANIMATION_STEP_BY_STEP, AnimationPage.stepByStep ? BST_CHECKED : BST_UNCHECKED);
    WatchKeys(page);
    LoadFrameStore();
    CreatePictureStrip();
    PrepareArabicPanel(KeepReadingDirection(page, IDC_ANIMATION_ARABIC, WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR));
    // The transliteration is Latin: unmirrored where it stands, or Wine lays out each
    // line's runs from the right, the phrases in reverse order.
    static const int kLatinPanels[] = {IDC_ANIMATION_RECITATION};
    ShowLeftToRight(page, kLatinPanels, 1);
    ReadRightToLeft(page, IDC_ANIMATION_MEANING);
    ArabicPanelPlace = PlaceInPage(page, IDC_ANIMATION_ARABIC);
    RecitationPanelPlace = PlaceInPage(page, IDC_ANIMATION_RECITATION);
    ShowArticle(page);
    // The timer died with the previous page: a prayer left under way waits for Resume.
    SetPauseCaption(page, PrayerUnderWay() ? kResumeCaption : kPauseCaption);
    return 1;
}

// The step timer belongs to the window and ends with it: so does the flag.
LRESULT OnDestroy(HWND page, WPARAM, LPARAM)
{
    if (AnimationPage.timerRunning != 0) StopStepTimer(page);
    StopWatchingKeys();
    return 0;
}

// One item of the prayer list (or the closed list's own box), its columns at the
// list's column stops, in the selection's colours when it is selected.
void DrawPrayerListItem(HWND page, const DRAWITEMSTRUCT* item)
{
    const int kTextInset = 2;   // pixels before the first column
    HDC dc = item->hDC;
    RECT box = item->rcItem;
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, "", 0, nullptr);
    if (item->itemID != static_cast<UINT>(-1)) {
        // The line in the user's language, in a face that has its letters.
        wchar_t text[kPrayerListTextSize] = L"";
        if (SendMessageW(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0) < kPrayerListTextSize)
            SendMessageW(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
        int stops[kPrayerListColumnCount - 1];
        for (int k = 1; k < kPrayerListColumnCount; ++k) {
            RECT r = {PrayerListColumnStarts[k], 0, 0, 0};
            MapDialogRect(page, &r);
            stops[k - 1] = box.left + kTextInset + r.left;
        }
        HGDIOBJ font = LanguageFont() ? LanguageFontForText(LanguageNames()->code, text) : nullptr;
        if (font == nullptr) font = reinterpret_cast<HGDIOBJ>(SendMessageA(item->hwndItem, WM_GETFONT, 0, 0));
        HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
        TabbedTextOutW(dc, box.left + kTextInset, box.top + 1, text, static_cast<int>(std::wcslen(text)),
                       kPrayerListColumnCount - 1, stops, 0);
        if (previous != nullptr) SelectObject(dc, previous);
    }
    if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}

LRESULT OnDrawItem(HWND page, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlID == IDC_ANIMATION_PRAYERS) DrawPrayerListItem(page, item);
    else PaintAnimation(page, item->hDC, false);
    return 1;
}

// The list's items are a line of the dialog's font high (it asks before the page's
// WM_INITDIALOG).
LRESULT OnMeasureItem(HWND page, WPARAM, LPARAM lParam)
{
    const int kItemHeightDlu = 10;   // dialog units: 8-point text and a little room
    MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item->CtlID != IDC_ANIMATION_PRAYERS) return 0;
    RECT r = {0, 0, 0, kItemHeightDlu};
    MapDialogRect(page, &r);
    item->itemHeight = static_cast<UINT>(r.bottom);
    return 1;
}

LRESULT OnTimer(HWND page, WPARAM timerId, LPARAM)
{
    if (timerId != kStepTimerId) return 1;
    int shownBefore = Animation.firstText;
    if (PaintAnimation(page, nullptr, true) == 1) PaceAfterStep(page, Animation.firstText != shownBefore);
    return 1;
}

LRESULT OnPrayerList(HWND page, WORD notifyCode, HWND list)
{
    if (notifyCode != CBN_SELENDOK) return 1;
    LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) {
        Animation.row = 0;
        return 1;
    }
    Animation.row = static_cast<int>(index);
    StartPrayer(page);
    return 1;
}

LRESULT OnRestart(HWND page, WORD, HWND)
{
    StartPrayer(page);
    return 0;
}

// Before any prayer was started there is nothing to resume: the selected one starts.
LRESULT OnPauseOrResume(HWND page, WORD, HWND)
{
    if (AnimationPage.timerRunning != 0) {
        StopStepTimer(page);
        SetPauseCaption(page, kResumeCaption);
        return 1;
    }
    if (!AnimationPage.prayerBegun) {
        LRESULT index = SendDlgItemMessageA(page, IDC_ANIMATION_PRAYERS, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR) Animation.row = static_cast<int>(index);
        StartPrayer(page);
        return 1;
    }
    StartStepTimer(page);
    if (AnimationPage.timerRunning != 0) SetPauseCaption(page, kPauseCaption);
    return 1;
}

// A new delay in force: a running timer takes it at once, the speed list shows its name
// (none for a delay of one's own).
void SetStepDelay(HWND page, UINT delay)
{
    AnimationPage.stepDelay = delay;
    SendDlgItemMessageA(page, IDC_ANIMATION_SPEED, CB_SETCURSEL, static_cast<WPARAM>(LessonSpeedOfDelay(delay)), 0);
    if (AnimationPage.timerRunning != 0) {
        StartStepTimer(page);   // the same identifier: the period is replaced
        if (AnimationPage.timerRunning != 0) SetPauseCaption(page, kPauseCaption);
    }
}

// The delay in force is clamped to 10..5000 ms; the edit keeps what was typed.
LRESULT OnApplyDelay(HWND page, WORD, HWND)
{
    UINT typed = GetDlgItemInt(page, IDC_ANIMATION_DELAY, nullptr, FALSE);
    if (typed < kShortestStepDelay) typed = kShortestStepDelay;
    if (typed > kLongestStepDelay) typed = kLongestStepDelay;
    SetStepDelay(page, typed);
    return 1;
}

// A speed chosen by name: its delay, shown in the box as well.
LRESULT OnSpeedList(HWND page, WORD notifyCode, HWND list)
{
    if (notifyCode != CBN_SELENDOK) return 1;
    LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index < 0 || index >= kLessonSpeedCount) return 1;
    SetDlgItemInt(page, IDC_ANIMATION_DELAY, LessonSpeeds[index].stepDelayMs, FALSE);
    SetStepDelay(page, LessonSpeeds[index].stepDelayMs);
    return 1;
}

LRESULT OnStepByStep(HWND page, WORD, HWND box)
{
    AnimationPage.stepByStep = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Leaving the mode while the lesson waits for Next lets it go on.
    if (!AnimationPage.stepByStep && AnimationPage.waitingForNext && AnimationPage.prayerBegun &&
        Animation.phase != kPhaseFinished) {
        StartStepTimer(page);
        SetPauseCaption(page, kPauseCaption);
    }
    return 1;
}

LRESULT OnNext(HWND page, WORD, HWND)
{
    NextText(page);
    return 1;
}

LRESULT OnBack(HWND page, WORD, HWND)
{
    PreviousText(page);
    return 1;
}

LRESULT OnIgnoredControl(HWND, WORD, HWND) { return 0; }

const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
    {WM_DESTROY, OnDestroy},
    {WM_DRAWITEM, OnDrawItem},
    {WM_MEASUREITEM, OnMeasureItem},
    {WM_TIMER, OnTimer},
};
const CommandHandler kCommands[] = {
    {IDC_ANIMATION_PRAYERS, OnPrayerList},
    {IDC_ANIMATION_STRIP, OnIgnoredControl},
    {IDC_ANIMATION_ARABIC, OnIgnoredControl},
    {IDC_ANIMATION_RECITATION, OnIgnoredControl},
    {IDC_ANIMATION_MEANING, OnIgnoredControl},
    {IDC_ANIMATION_RESTART, OnRestart},
    {IDC_ANIMATION_PAUSE, OnPauseOrResume},
    {IDC_ANIMATION_DELAY, OnIgnoredControl},
    {IDC_ANIMATION_APPLY_DELAY, OnApplyDelay},
    {IDC_ANIMATION_SPEED, OnSpeedList},
    {IDC_ANIMATION_STEP_BY_STEP, OnStepByStep},
    {IDC_ANIMATION_BACK, OnBack},
    {IDC_ANIMATION_NEXT, OnNext},
};
const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

}  // namespace

INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
