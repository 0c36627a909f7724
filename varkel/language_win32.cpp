// The companion's language: the one chosen in the main program (its settings file's
// block, read only, never written), else Windows' user interface language.
#include "common/settings_block_file.h"
#include "common/messages.h"
#include "common/shipped_files_win32.h"
#include "common/ui_text_win32.h"
#include "varkel/varkel_state_win32.h"

#include <cstdio>
#include <cstring>

// The main program's settings file, whose block holds the language chosen there.
static const char kMainSettingsFileName[] = "varkel.cfg";

static bool ReadMainSettingsIn(const char* directory, SettingsBlock* block)
{
    char path[kStartDirectorySize + 32];
    int written = std::snprintf(path, sizeof path, "%s\\%s", directory, kMainSettingsFileName);
    return written > 0 && written < (int)sizeof path && ReadSettingsBlockOfFile(path, block);
}

void StartCompanionLanguage()
{
    // The main program keeps its file where the companion starts (an installation starts
    // both in the data directory), else beside the programs.
    SettingsBlock block;
    char program[MAX_PATH];
    if (!ReadMainSettingsIn(StartDirectory, &block) &&
        !(ProgramFileFolder(program, sizeof program) && ReadMainSettingsIn(program, &block)))
        SetDefaultSettingsBlock(&block);
    StartUserLanguage(block.language, block.westernDigits);
}

// The box about to be shown, mirrored with its icon, text and buttons: Windows mirrors the
// program's boxes with its default layout, Wine only those of windows without an owner.
static LRESULT CALLBACK MirrorShownBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        LONG exStyle = GetWindowLongW(box, GWL_EXSTYLE);
        if (!(exStyle & WS_EX_LAYOUTRTL)) {
            // Each control's place from the left, which the mirrored box then counts from
            // the right: the icon goes right, the text left of it.
            static const int kMostControls = 16;
            HWND controls[kMostControls];
            POINT places[kMostControls];
            int count = 0;
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr && count < kMostControls;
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

int CompanionMessageBox(HWND owner, const char* text, const char* caption, UINT flags)
{
    HHOOK mirror = nullptr;
    if (LanguageNames()->rightToLeft) {
        flags |= MB_RTLREADING;
        mirror = SetWindowsHookExW(WH_CBT, MirrorShownBox, nullptr, GetCurrentThreadId());
    }
    int answer = MessageBoxW(owner, Utf8ToWide(text).data(), Utf8ToWide(caption).data(), flags);
    if (mirror != nullptr) UnhookWindowsHookEx(mirror);
    return answer;
}

INT_PTR CompanionDialogBox(HWND owner, const wchar_t* name, DLGPROC procedure)
{
    // The template as it is, but mirrored in right-to-left languages: Wine's default
    // layout mirrors only windows without an owner, and a dialog's controls follow the
    // dialog's own layout. DLGTEMPLATEEX: version, signature, help id, extended style.
    static const std::size_t kExStyleOffset = 8;
    static DWORD copy[4096 / sizeof(DWORD)];   // DWORD-aligned, as templates must be
    HRSRC found = FindResourceW(ProgramInstance, name, MAKEINTRESOURCEW(5));   // RT_DIALOG
    HGLOBAL loaded = found ? LoadResource(ProgramInstance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(ProgramInstance, found) : 0;
    const WORD* header = static_cast<const WORD*>(bytes);
    bool extended = header != nullptr && size > kExStyleOffset + 4 && header[0] == 1 && header[1] == 0xFFFF;
    if (!LanguageNames()->rightToLeft || !extended || size > sizeof copy)
        return DialogBoxParamW(ProgramInstance, name, owner, procedure, 0);
    std::memcpy(copy, bytes, size);
    DWORD exStyle;
    unsigned char* at = reinterpret_cast<unsigned char*>(copy) + kExStyleOffset;
    std::memcpy(&exStyle, at, sizeof exStyle);
    exStyle |= WS_EX_LAYOUTRTL;
    std::memcpy(at, &exStyle, sizeof exStyle);
    return DialogBoxIndirectParamW(ProgramInstance, reinterpret_cast<LPCDLGTEMPLATEW>(copy), owner, procedure, 0);
}
