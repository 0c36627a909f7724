#include "common/ui_text_win32.h"

#include "common/cli_args.h"
#include "common/language_choice.h"
#include "common/messages.h"

#include <cstring>
#include <cwchar>
#include <vector>

// Text that is no valid UTF-8 is read as Windows-1252, the code page older versions kept.
static const UINT kOlderCodePage = 1252;

std::vector<wchar_t> Utf8ToWide(const char* text)
{
    UINT codePage = CP_UTF8;
    int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 0) {
        codePage = kOlderCodePage;
        length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    }
    if (length <= 0) return std::vector<wchar_t>(1, L'\0');
    std::vector<wchar_t> wide((size_t)length);
    MultiByteToWideChar(codePage, 0, text, -1, wide.data(), length);
    return wide;
}

std::string WideToUtf8(const wchar_t* text)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::vector<char> bytes((size_t)length);
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    return std::string(bytes.data());
}

static std::vector<wchar_t> WindowTextWide(HWND window)
{
    int length = GetWindowTextLengthW(window);
    std::vector<wchar_t> text((size_t)length + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return text;
}

static bool IsTextFont(HFONT font);

void SetTextUtf8(HWND window, const char* text)
{
    std::vector<wchar_t> wide = Utf8ToWide(text);
    if (std::wcscmp(WindowTextWide(window).data(), wide.data()) == 0) return;
    // A label in one of the language's faces takes the one its new text needs.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (!UsingEnglish() && font && IsTextFont(font)) {
        HFONT wanted = LanguageFontForText(LanguageNames()->code, wide.data());
        if (wanted && wanted != font) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(wanted), FALSE);
    }
    SetWindowTextW(window, wide.data());
}

void SetItemTextUtf8(HWND dialog, int id, const char* text)
{
    HWND item = GetDlgItem(dialog, id);
    if (item) SetTextUtf8(item, text);
}

void GetItemTextUtf8(HWND dialog, int id, char* text, int size)
{
    if (size <= 0) return;
    HWND item = GetDlgItem(dialog, id);
    std::string utf8 = item ? WideToUtf8(WindowTextWide(item).data()) : std::string();
    size_t length = Utf8PrefixLength(utf8.c_str(), (size_t)size - 1);
    std::memcpy(text, utf8.data(), length);
    text[length] = '\0';
}

// The most controls a message box has (its icon, text and up to four buttons, with room).
static const int kMostBoxControls = 16;

// The box about to be shown, mirrored with its icon, text and buttons: Windows mirrors a
// program's boxes with its default layout, Wine only those of windows without an owner.
static LRESULT CALLBACK MirrorShownBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        LONG exStyle = GetWindowLongW(box, GWL_EXSTYLE);
        if (!(exStyle & WS_EX_LAYOUTRTL)) {
            // Each control's place from the left, which the mirrored box then counts from
            // the right: the icon goes right, the text left of it.
            HWND controls[kMostBoxControls];
            POINT places[kMostBoxControls];
            int count = 0;
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr && count < kMostBoxControls;
                 child = GetWindow(child, GW_HWNDNEXT), ++count) {
                RECT place;
                GetWindowRect(child, &place);
                MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
                controls[count] = child;
                places[count].x = place.left;
                places[count].y = place.top;
            }
            SetWindowLongW(box, GWL_EXSTYLE, exStyle | WS_EX_LAYOUTRTL);
            for (int i = 0; i < count; ++i)
                SetWindowPos(controls[i], nullptr, places[i].x, places[i].y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(box, nullptr, TRUE);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int ShowMessageUtf8(HWND owner, const char* text, const char* caption, UINT type)
{
    HHOOK mirror = nullptr;
    if (LanguageNames()->rightToLeft) {
        type |= MB_RTLREADING;
        mirror = SetWindowsHookExW(WH_CBT, MirrorShownBox, nullptr, GetCurrentThreadId());
    }
    int answer = MessageBoxW(owner, Utf8ToWide(text).data(), Utf8ToWide(caption).data(), type);
    if (mirror != nullptr) UnhookWindowsHookEx(mirror);
    return answer;
}

LRESULT AddComboTextUtf8(HWND box, const char* text)
{
    return SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).data()));
}

// A DIALOGEX template begins with its version (1), the marker 0xFFFF, the help context
// and then the extended style.
static const WORD kDialogExMarker = 0xFFFF;
static const size_t kDialogExStyleOffset = 8;

INT_PTR LanguageDialogBox(const wchar_t* name, HWND owner, DLGPROC procedure)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(instance, name, reinterpret_cast<LPCWSTR>(RT_DIALOG));
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    const unsigned char* bytes = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    DWORD size = resource ? SizeofResource(instance, resource) : 0;
    if (!bytes || size < kDialogExStyleOffset + sizeof(DWORD)) return -1;
    std::vector<unsigned char> copy(bytes, bytes + size);   // a resource is read-only
    WORD marker;
    std::memcpy(&marker, copy.data() + 2, sizeof marker);
    if (LanguageNames()->rightToLeft && marker == kDialogExMarker) {
        DWORD exStyle;
        std::memcpy(&exStyle, copy.data() + kDialogExStyleOffset, sizeof exStyle);
        exStyle |= WS_EX_LAYOUTRTL;
        std::memcpy(copy.data() + kDialogExStyleOffset, &exStyle, sizeof exStyle);
    }
    return DialogBoxIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(copy.data()), owner, procedure, 0);
}

// The directory of the program's file, for lang/ beside it.
static std::string ProgramFileDirectory()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return ".";
    std::string utf8 = WideToUtf8(path);
    size_t slash = utf8.find_last_of("\\/");
    return slash == std::string::npos ? "." : utf8.substr(0, slash);
}

void StartUserLanguage(const char* chosen, bool westernDigits)
{
    const char* code = ChooseLanguage(chosen, GetUserDefaultUILanguage());
    // The pseudo-language of the tests, asked for by the settings as any language.
    if (chosen != nullptr && std::strcmp(chosen, "qps") == 0) code = "qps";
    // A file the program cannot read leaves English, as a missing translation would.
    LoadLanguageFromDirectory(ProgramFileDirectory().c_str(), code, westernDigits);
    // Also when the language changes while the program runs: the windows made from now
    // on follow the new direction.
    SetProcessDefaultLayout(LanguageNames()->rightToLeft ? LAYOUT_RTL : 0);
}

// The faces per script, the first the system has: Arabic script (Arabic, Urdu, Persian)
// and Bengali need faces with their letters (Windows' own first, then the free ones Linux
// has under Wine); the Latin languages keep the template's font.
static const wchar_t* const kArabicFaces[] = {L"Segoe UI", L"Tahoma", L"DejaVu Sans", L"Noto Sans Arabic", nullptr};
// Urdu's own letters (heh goal, yeh barree) are in Segoe UI on Windows 10, not in Tahoma.
static const wchar_t* const kUrduFaces[] = {L"Segoe UI", L"Noto Sans Arabic UI", L"Tahoma", L"DejaVu Sans", nullptr};
static const wchar_t* const kBengaliFaces[] = {L"Nirmala UI", L"Vrinda", L"Noto Sans Bengali", nullptr};
static const int kLanguageFontPoints = 8;   // the templates' size
static const int kPointsPerInch = 72;
static const int kSampleHeight = 16;        // pixels: any size tells which glyphs a face has

static int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Whether the system has the face with letters of the character set.
static bool HasFace(const wchar_t* face, BYTE charSet)
{
    LOGFONTW wanted = {};
    wanted.lfCharSet = charSet;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

static HFONT MakeFont(const wchar_t* faceName, int height);

// Whether the face has a glyph for every letter of the language's CLDR names (its own
// name, the months, the weekdays): Wine's Tahoma has the Arabic letters but not Urdu's
// own (heh goal, yeh barree).
static bool FaceHasLetters(const wchar_t* faceName, const char* code)
{
    const CldrNames* names = FindCldrNames(code);
    std::string sample = names->ownName;
    for (const char* month : names->gregorianMonths) sample += month;
    for (const char* month : names->hijriMonths) sample += month;
    for (const char* day : names->weekdays) sample += day;
    std::vector<wchar_t> letters = Utf8ToWide(sample.c_str());
    int count = lstrlenW(letters.data());
    std::vector<WORD> glyphs((size_t)count + 1);
    HFONT font = MakeFont(faceName, -kSampleHeight);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    DWORD found = GetGlyphIndicesW(screen, letters.data(), count, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    if (found == GDI_ERROR) return true;   // nothing to go by: the face's charset decides
    for (int i = 0; i < count; ++i)
        if (letters[i] > 0x7F && IsCharAlphaW(letters[i]) && glyphs[i] == 0xFFFF) return false;
    return true;
}

static bool IsArabicScript(const char* code)
{
    return !std::strcmp(code, "ar") || !std::strcmp(code, "ur") || !std::strcmp(code, "fa");
}

// The language's faces, best first, or null for the template's own.
static const wchar_t* const* LanguageFaces(const char* code)
{
    if (!std::strcmp(code, "ur")) return kUrduFaces;
    if (IsArabicScript(code)) return kArabicFaces;
    if (!std::strcmp(code, "bn")) return kBengaliFaces;
    return nullptr;
}

bool LanguageFaceName(const char* code, wchar_t* face, int size)
{
    const wchar_t* const* faces = LanguageFaces(code);
    if (!faces) return false;
    bool arabic = IsArabicScript(code);
    // The first face that has all the language's letters, else the first the system has.
    const wchar_t* found = nullptr;
    for (int i = 0; faces[i]; ++i) {
        if (!HasFace(faces[i], arabic ? ARABIC_CHARSET : DEFAULT_CHARSET)) continue;
        if (FaceHasLetters(faces[i], code)) {
            found = faces[i];
            break;
        }
        if (!found) found = faces[i];
    }
    if (found) lstrcpynW(face, found, size);
    return found != nullptr;
}

// The templates' font: its lines are as tall as the labels made for them.
static const wchar_t kTemplateFace[] = L"MS Sans Serif";

int FontLineHeight(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

static HFONT MakeFont(const wchar_t* faceName, int height)
{
    LOGFONTW face = {};
    face.lfHeight = height;
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(face.lfFaceName, faceName, LF_FACESIZE);
    return CreateFontIndirectW(&face);
}

HFONT MakeLanguageFontOfHeight(const char* code, int height)
{
    wchar_t faceName[LF_FACESIZE];
    return LanguageFaceName(code, faceName, LF_FACESIZE) ? MakeFont(faceName, height) : nullptr;
}

static int TemplateEmHeight()
{
    HDC screen = GetDC(nullptr);
    int emHeight = -MulDiv(kLanguageFontPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
    ReleaseDC(nullptr, screen);
    return emHeight;
}

// A face at the templates' size, its lines no taller than theirs.
static HFONT MakeFaceFont(const wchar_t* faceName)
{
    int emHeight = TemplateEmHeight();
    HFONT font = MakeFont(faceName, emHeight);
    // A face whose lines are taller than the templates' at the same size (Bengali's, with
    // room for its vowel signs above and below) is made as tall as their lines instead,
    // or the labels would cut it.
    HFONT templateFont = MakeFont(kTemplateFace, emHeight);
    int lines = FontLineHeight(templateFont);
    DeleteObject(templateFont);
    if (font && lines > 0 && FontLineHeight(font) > lines) {
        DeleteObject(font);
        font = MakeFont(faceName, lines);   // a positive height: the whole line's
    }
    return font;
}

HFONT MakeLanguageFont(const char* code)
{
    wchar_t faceName[LF_FACESIZE];
    if (!LanguageFaceName(code, faceName, LF_FACESIZE)) return nullptr;
    return MakeFaceFont(faceName);
}

// The faces a text may take in a language: its own face first, then the rest of its list
// that the system has, then the templates' own (Latin). Made once per language.
static const int kMostTextFonts = 6;
static HFONT TextFonts[kMostTextFonts];
static int TextFontCount;
static char TextFontCode[8];

static void MakeTextFonts(const char* code)
{
    if (TextFontCount > 0 && !std::strcmp(TextFontCode, code)) return;
    for (int i = 0; i < TextFontCount; ++i) DeleteObject(TextFonts[i]);
    TextFontCount = 0;
    lstrcpynA(TextFontCode, code, sizeof TextFontCode);
    const wchar_t* const* faces = LanguageFaces(code);
    if (!faces) return;
    wchar_t own[LF_FACESIZE];
    if (LanguageFaceName(code, own, LF_FACESIZE)) TextFonts[TextFontCount++] = MakeFaceFont(own);
    BYTE charSet = IsArabicScript(code) ? ARABIC_CHARSET : DEFAULT_CHARSET;
    for (int i = 0; faces[i] && TextFontCount < kMostTextFonts - 1; ++i)
        if (lstrcmpW(faces[i], own) && HasFace(faces[i], charSet)) TextFonts[TextFontCount++] = MakeFaceFont(faces[i]);
    TextFonts[TextFontCount++] = MakeFont(kTemplateFace, TemplateEmHeight());
}

// The characters of the text (spaces and direction marks aside) that the DC's font has
// no glyph for: drawn as boxes.
static int MissingGlyphCount(HDC dc, const wchar_t* text)
{
    int count = lstrlenW(text);
    std::vector<WORD> glyphs((size_t)count + 1);
    if (GetGlyphIndicesW(dc, text, count, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return 0;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        // Spaces, and the marks that steer joining and direction, are never drawn.
        bool unseen = text[i] <= L' ' || text[i] == 0x00A0 || (text[i] >= 0x200B && text[i] <= 0x200F);
        if (!unseen && glyphs[i] == 0xFFFF) ++missing;
    }
    return missing;
}

HFONT LanguageFontForText(const char* code, const wchar_t* text)
{
    MakeTextFonts(code);
    if (TextFontCount == 0) return nullptr;
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, TextFonts[0]);
    HFONT best = TextFonts[0];
    int fewest = MissingGlyphCount(screen, text);
    for (int i = 1; i < TextFontCount && fewest > 0; ++i) {
        SelectObject(screen, TextFonts[i]);
        int missing = MissingGlyphCount(screen, text);
        if (missing < fewest) best = TextFonts[i], fewest = missing;
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return best;
}

static bool IsTextFont(HFONT font)
{
    for (int i = 0; i < TextFontCount; ++i)
        if (TextFonts[i] == font) return true;
    return false;
}

// The language's font, made for the language whose table row is FontLanguage; a change
// of language makes the next one (the windows that used the old one are gone by then).
static const CldrNames* FontLanguage;
static HFONT MadeFont;

static bool MadeFontHasLatin;

// Whether the font has the Latin letters (Noto Sans Bengali has none).
static bool HasLatinLetters(HFONT font)
{
    static const wchar_t kLatin[] = L"AZaz";
    WORD glyphs[4];
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    DWORD found = GetGlyphIndicesW(screen, kLatin, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    if (found == GDI_ERROR) return true;
    for (WORD glyph : glyphs)
        if (glyph == 0xFFFF) return false;
    return true;
}

HFONT LanguageFont()
{
    if (FontLanguage == LanguageNames()) return MadeFont;
    FontLanguage = LanguageNames();
    if (MadeFont) DeleteObject(MadeFont);
    MadeFont = MakeLanguageFont(LanguageNames()->code);
    MadeFontHasLatin = MadeFont == nullptr || HasLatinLetters(MadeFont);
    return MadeFont;
}

// Controls whose text is the user's or the program's data, not a caption.
static bool HoldsData(HWND control)
{
    wchar_t kind[32];
    if (!GetClassNameW(control, kind, 32)) return true;
    return lstrcmpiW(kind, L"Edit") == 0 || lstrcmpiW(kind, L"ComboBox") == 0 || lstrcmpiW(kind, L"ListBox") == 0 ||
           lstrcmpiW(kind, L"SysListView32") == 0 || lstrcmpiW(kind, L"SysTabControl32") == 0 ||
           lstrcmpiW(kind, L"msctls_updown32") == 0;
}

static void TranslateText(HWND window)
{
    std::string english = WideToUtf8(WindowTextWide(window).data());
    if (english.empty()) return;
    const char* shown = Tr(english.c_str());
    if (shown != english.c_str() && std::strcmp(shown, english.c_str()) != 0) SetTextUtf8(window, shown);
}

static BOOL CALLBACK TranslateChild(HWND child, LPARAM)
{
    HFONT font = LanguageFont();
    bool data = HoldsData(child);
    if (!data) TranslateText(child);
    // A label takes the language's face that has all its text's letters and signs: a face
    // of one script may lack the Latin ones amid a translation ("UTC", "(", "Dovenar").
    // Boxes of data (names of places, zones and methods, coordinates) keep the template's
    // font where the language's face has no Latin letters.
    if (font && !data) font = LanguageFontForText(LanguageNames()->code, WindowTextWide(child).data());
    if (font && (!data || MadeFontHasLatin)) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return TRUE;
}

RECT PlaceInParent(HWND control, HWND parent)
{
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    if (place.left > place.right) {
        LONG right = place.left;
        place.left = place.right;
        place.right = right;
    }
    return place;
}

void ShowLeftToRight(HWND window, const int* ids, int count)
{
    if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return;
    // Measured under Wine 8: neither WS_EX_LTRREADING nor ES_LEFT puts the digits back in
    // order while the box itself is mirrored; a box made left to right draws them as in
    // English. (A left-to-right mark would do it too, but it would become part of the text.)
    const LONG kMirrored = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    for (int i = 0; i < count; ++i) {
        HWND box = GetDlgItem(window, ids[i]);
        if (!box) continue;
        // An editable combo box's text is in its own edit box: that one left to right, the
        // box itself left as it is (made left to right after the fact, Wine lost its arrow).
        HWND edit = GetWindow(box, GW_CHILD);
        HWND turned = edit != nullptr ? edit : box;
        SetWindowLongW(turned, GWL_EXSTYLE, GetWindowLongW(turned, GWL_EXSTYLE) & ~kMirrored);
        InvalidateRect(box, nullptr, TRUE);
        if (edit != nullptr) InvalidateRect(edit, nullptr, TRUE);
    }
}

void TranslateWindowTexts(HWND window)
{
    if (UsingEnglish()) return;
    if (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) TranslateText(window);
    EnumChildWindows(window, TranslateChild, 0);
    // Wine has drawn the buttons already, in the template's font.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
