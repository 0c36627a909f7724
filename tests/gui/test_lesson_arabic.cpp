// The lesson's recitations in Arabic script: the Arabic panel above the transliteration,
// right to left, in a face that has a glyph for every letter and sign it shows; al-Fatiha
// as the Qur'an text (quran-json) has it; the meanings and the article's notice in the
// user's language; screenshots in English, Arabic and German.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "common/settings_block.h"
#include "dovenar/animation/arabic_panel_win32.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kAnimationTab = 3;
// Al-Fatiha, verses 1 to 7, as quran-json 3.1.2 has them (dist/quran.json, chapter 1,
// "text"), each on its own line, then "amin": what the first rakat's recitation shows.
const wchar_t kFatiha[] =
    L"\u0628\u0650\u0633\u06e1\u0645\u0650 \u0671\u0644\u0644\u0651\u064e\u0647\u0650 \u0671\u0644\u0631"
    L"\u0651\u064e\u062d\u06e1\u0645\u064e\u0670\u0646\u0650 \u0671\u0644\u0631\u0651\u064e\u062d\u0650"
    L"\u064a\u0645\u0650\r\n"
    L"\u0671\u0644\u06e1\u062d\u064e\u0645\u06e1\u062f\u064f \u0644\u0650\u0644\u0651\u064e\u0647\u0650 "
    L"\u0631\u064e\u0628\u0651\u0650 \u0671\u0644\u06e1\u0639\u064e\u0670\u0644\u064e\u0645\u0650\u064a"
    L"\u0646\u064e\r\n"
    L"\u0671\u0644\u0631\u0651\u064e\u062d\u06e1\u0645\u064e\u0670\u0646\u0650 \u0671\u0644\u0631\u0651"
    L"\u064e\u062d\u0650\u064a\u0645\u0650\r\n"
    L"\u0645\u064e\u0670\u0644\u0650\u0643\u0650 \u064a\u064e\u0648\u06e1\u0645\u0650 \u0671\u0644\u062f"
    L"\u0651\u0650\u064a\u0646\u0650\r\n"
    L"\u0625\u0650\u064a\u0651\u064e\u0627\u0643\u064e \u0646\u064e\u0639\u06e1\u0628\u064f\u062f\u064f "
    L"\u0648\u064e\u0625\u0650\u064a\u0651\u064e\u0627\u0643\u064e \u0646\u064e\u0633\u06e1\u062a\u064e"
    L"\u0639\u0650\u064a\u0646\u064f\r\n"
    L"\u0671\u0647\u06e1\u062f\u0650\u0646\u064e\u0627 \u0671\u0644\u0635\u0651\u0650\u0631\u064e\u0670"
    L"\u0637\u064e \u0671\u0644\u06e1\u0645\u064f\u0633\u06e1\u062a\u064e\u0642\u0650\u064a\u0645"
    L"\u064e\r\n"
    L"\u0635\u0650\u0631\u064e\u0670\u0637\u064e \u0671\u0644\u0651\u064e\u0630\u0650\u064a\u0646\u064e "
    L"\u0623\u064e\u0646\u06e1\u0639\u064e\u0645\u06e1\u062a\u064e \u0639\u064e\u0644\u064e\u064a\u06e1"
    L"\u0647\u0650\u0645\u06e1 \u063a\u064e\u064a\u06e1\u0631\u0650 \u0671\u0644\u06e1\u0645\u064e\u063a"
    L"\u06e1\u0636\u064f\u0648\u0628\u0650 \u0639\u064e\u0644\u064e\u064a\u06e1\u0647\u0650\u0645\u06e1 "
    L"\u0648\u064e\u0644\u064e\u0627 \u0671\u0644\u0636\u0651\u064e\u0627\u0653\u0644\u0651\u0650\u064a"
    L"\u0646\u064e\r\n";
// The opening supplication, the first text of the first rakat (Abu Dawud 775).
const wchar_t kOpeningStart[] = L"\u0633\u064f\u0628\u0652\u062d\u064e\u0627\u0646\u064e\u0643\u064e "
                                L"\u0627\u0644\u0644\u064e\u0651\u0647\u064f\u0645\u064e\u0651";

struct Lesson {
    TestProgram program;
    HWND page;
};

std::wstring WideText(HWND control)
{
    int length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

std::string Utf8(const std::wstring& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> bytes(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    return bytes.data();
}

// dovenar in a folder of its own, in the language `code` ("" for none chosen).
bool StartLesson(Lesson* lesson, const char* code)
{
    char directory[MAX_PATH];
    std::string name = std::string("lesson-") + (*code ? code : "en");
    if (!MakeFreshDirectory(name.c_str(), directory) || !InstallProgram("dovenar", directory)) return false;
    char lang[MAX_PATH], built[MAX_PATH], from[MAX_PATH], to[MAX_PATH], mo[32];
    JoinPath(lang, directory, "lang");
    CreateDirectoryA(lang, nullptr);
    std::snprintf(built, sizeof built, "%s\\dovenar\\lang", BuildDirectory());
    std::snprintf(mo, sizeof mo, "%s.mo", code);
    if (*code && !(JoinPath(from, built, mo) && JoinPath(to, lang, mo) && CopyFileA(from, to, FALSE)))
        return CHECK(!"the language's catalogue is not built");
    std::vector<unsigned char> bytes = SettingsBytes(45.81, 15.98, "Zagreb", 1);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::snprintf(block.language, sizeof block.language, "%s", code);
    std::snprintf(block.zoneName, sizeof block.zoneName, "Europe/Zagreb");
    EncodeSettingsBlock(block, &bytes);
    char settings[MAX_PATH], exe[MAX_PATH];
    JoinPath(settings, directory, "varkel.cfg");
    JoinPath(exe, directory, "dovenar.exe");
    if (!CHECK(WriteFileBytes(settings, bytes.data(), bytes.size())) ||
        !StartProgram(&lesson->program, exe, directory, "Dovenar", nullptr))
        return false;
    lstrcpynA(lesson->program.directory, directory, MAX_PATH);
    HWND tab = GetDlgItem(lesson->program.window, IDC_TAB);
    if (!CHECK(tab != nullptr)) return false;
    SelectTab(tab, kAnimationTab);
    return CHECK(WaitFor([&] {
        lesson->page = FindPage(tab);
        return lesson->page != nullptr && GetDlgItem(lesson->page, IDC_ANIMATION_ARABIC) != nullptr;
    }));
}

// The first rakat's recitation (texts 1008 to 1012) of the morning prayer, paused there.
bool StepToFirstRecitation(const Lesson& lesson)
{
    HWND page = lesson.page;
    SetText(GetDlgItem(page, IDC_ANIMATION_DELAY), "20");
    Click(GetDlgItem(page, IDC_ANIMATION_APPLY_DELAY));
    ChooseComboItem(GetDlgItem(page, IDC_ANIMATION_PRAYERS), 0);
    HWND arabic = GetDlgItem(page, IDC_ANIMATION_ARABIC);
    bool shown = WaitFor([&] {
        if (WideText(arabic).compare(0, wcslen(kOpeningStart), kOpeningStart) == 0) return true;
        Click(GetDlgItem(page, IDC_ANIMATION_NEXT));   // read: on to the next text
        return false;
    }, 30000);
    Click(GetDlgItem(page, IDC_ANIMATION_PAUSE));
    if (!shown) std::printf("  the Arabic panel shows: %s\n", Utf8(WideText(arabic)).substr(0, 300).c_str());
    return CHECK(shown);
}

// The letters and signs of the text that the program's face for the panel (its own
// rule, run here) has no glyph for (line ends aside); the face's name.
int MissingGlyphs(const std::wstring& text, std::wstring* faceName)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, RecitationFont());
    wchar_t face[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, face);
    *faceName = face;
    std::vector<WORD> glyphs(text.size() + 1);
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    int missing = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != L'\r' && text[i] != L'\n' && glyphs[i] == 0xFFFF) ++missing;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return missing;
}

// The panel shows its text in that face: its lines are the face's height apart (a font
// handle means nothing in another process; the lines' places do).
bool ShownInRecitationFace(HWND panel)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, RecitationFont());
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    LRESULT second = SendMessageW(panel, EM_LINEINDEX, 1, 0);
    LRESULT first = SendMessageW(panel, EM_POSFROMCHAR, 0, 0);
    LRESULT next = SendMessageW(panel, EM_POSFROMCHAR, static_cast<WPARAM>(second), 0);
    int spacing = static_cast<short>(HIWORD(next)) - static_cast<short>(HIWORD(first));
    if (spacing != metrics.tmHeight)
        std::printf("  lines %d pixels apart, the face's are %ld\n", spacing, metrics.tmHeight);
    return spacing == metrics.tmHeight;
}

// The panel's whole text has its glyphs in the face, and is shown in it.
void CheckGlyphs(HWND arabic)
{
    std::wstring face;
    int missing = MissingGlyphs(WideText(arabic), &face);
    if (!CHECK_EQ(missing, 0)) std::printf("  %d letters without a glyph in %s\n", missing, Utf8(face).c_str());
    CHECK(ShownInRecitationFace(arabic));
}

RECT PlaceOf(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    return r;
}

// The page keeps its size: the three panels one above the other between the strip and
// the buttons, the Arabic one on top.
void CheckPanelsFit(const Lesson& lesson)
{
    RECT strip = PlaceOf(GetDlgItem(lesson.page, IDC_ANIMATION_STRIP));
    RECT arabic = PlaceOf(GetDlgItem(lesson.page, IDC_ANIMATION_ARABIC));
    RECT spoken = PlaceOf(GetDlgItem(lesson.page, IDC_ANIMATION_RECITATION));
    RECT meaning = PlaceOf(GetDlgItem(lesson.page, IDC_ANIMATION_MEANING));
    RECT button = PlaceOf(GetDlgItem(lesson.page, IDC_ANIMATION_RESTART));
    RECT page = PlaceOf(lesson.page);
    const int kRounding = 1;   // pixels: dialog units rounded apart, places and sizes
    CHECK(strip.bottom <= arabic.top + kRounding);
    CHECK(arabic.bottom <= spoken.top + kRounding);
    CHECK(spoken.bottom <= meaning.top + kRounding);
    CHECK(meaning.bottom <= button.top);
    CHECK(button.bottom <= page.bottom);
    CHECK(arabic.right - arabic.left == meaning.right - meaning.left);
}

void ArabicAboveTheTransliteration()
{
    Lesson lesson;
    REQUIRE(StartLesson(&lesson, ""));
    HWND arabic = GetDlgItem(lesson.page, IDC_ANIMATION_ARABIC);
    HWND spoken = GetDlgItem(lesson.page, IDC_ANIMATION_RECITATION);
    // The article takes the Arabic panel's room until the first recitation.
    CHECK(!IsWindowVisible(arabic));
    CHECK(PlaceOf(spoken).top == PlaceOf(arabic).top);
    CHECK(WideText(spoken).size() > 20000);
    REQUIRE(StepToFirstRecitation(lesson));
    CHECK(IsWindowVisible(arabic));
    CheckPanelsFit(lesson);
    std::wstring shown = WideText(arabic);
    size_t fatiha = shown.find(kFatiha);
    if (!CHECK(fatiha != std::wstring::npos)) std::printf("  the panel shows: %s\n", Utf8(shown).substr(0, 600).c_str());
    CHECK(shown.find(kFatiha + std::wstring(L"\u0622\u0645\u0650\u064a\u0646\r\n")) == fatiha);   // then amin
    CHECK(shown.find(L'{') == std::wstring::npos);   // no source marks
    CHECK((GetWindowLongW(arabic, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0);
    CHECK((GetWindowLongW(arabic, GWL_STYLE) & ES_RIGHT) != 0);
    CheckGlyphs(arabic);
    // The transliteration and the meaning below, in English.
    CHECK(WideText(spoken).find(L"Bismillahir-Rahmanir-Rahim. Alhamdu lillahi Rabbil-'alamin.") != std::wstring::npos);
    CHECK(WideText(GetDlgItem(lesson.page, IDC_ANIMATION_MEANING)).find(L"Glory be to You, O Allah") == 0);
    CHECK(SaveScreenshot(lesson.program.window, "lesson_arabic"));
    SendMessageW(arabic, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageW(arabic, WM_VSCROLL, SB_PAGEDOWN, 0);
    CHECK(SaveScreenshot(lesson.program.window, "lesson_arabic_scrolled"));
    CHECK(CloseProgram(&lesson.program));
}

// In Arabic and German: the same Arabic, the meanings from the translations (English
// where a text has none), the article said to be in English.
void InTheUsersLanguage()
{
    struct Case {
        const char* code;
        const wchar_t* notice;    // the article's first line
        const wchar_t* meaning;   // the opening supplication's meaning
    } cases[] = {
        {"de", L"Diese Einf\u00fchrung ist auf Englisch; ihre \u00dcbersetzung ist noch nicht vollst\u00e4ndig.",
         L"Gepriesen seist Du, o Allah, und Dir sei Lob"},
        {"ar", L"\u0647\u0630\u0647 \u0627\u0644\u0645\u0642\u062f\u0645\u0629 \u0628\u0627\u0644\u0625\u0646\u062c"
               L"\u0644\u064a\u0632\u064a\u0629\u061b",
         L"\u0633\u0628\u062d\u0627\u0646\u0643 \u0627\u0644\u0644\u0647\u0645"},
    };
    char folder[MAX_PATH];
    std::snprintf(folder, sizeof folder, "%s\\screenshots\\lang", BuildDirectory());
    CreateDirectoryA(folder, nullptr);
    for (const Case& c : cases) {
        std::printf("  %s\n", c.code);
        Lesson lesson;
        REQUIRE(StartLesson(&lesson, c.code));
        std::wstring article = WideText(GetDlgItem(lesson.page, IDC_ANIMATION_RECITATION));
        if (!CHECK(article.find(c.notice) == 0)) std::printf("  article: %s\n", Utf8(article.substr(0, 120)).c_str());
        REQUIRE(StepToFirstRecitation(lesson));
        CheckPanelsFit(lesson);
        HWND arabic = GetDlgItem(lesson.page, IDC_ANIMATION_ARABIC);
        CHECK(WideText(arabic).find(kFatiha) != std::wstring::npos);
        CheckGlyphs(arabic);
        std::wstring meaning = WideText(GetDlgItem(lesson.page, IDC_ANIMATION_MEANING));
        if (!CHECK(meaning.find(c.meaning) == 0)) std::printf("  meaning: %s\n", Utf8(meaning.substr(0, 120)).c_str());
        CHECK(SaveScreenshot(lesson.program.window, (std::string("lang\\") + c.code + "-lesson").c_str()));
        CHECK(CloseProgram(&lesson.program));
    }
}

const GuiTest kTests[] = {
    {"ArabicAboveTheTransliteration", ArabicAboveTheTransliteration},
    {"InTheUsersLanguage", InTheUsersLanguage},
};

}  // namespace

GUI_TEST_MAIN(kTests)
