// Dovenar installed with its translations (lang/*.mo beside it, as the installer puts
// them) and a settings file for Istanbul, optionally with a language chosen (tag 81).
#ifndef DOVENAR_TESTS_GUI_LANGUAGE_INSTALL_H
#define DOVENAR_TESTS_GUI_LANGUAGE_INSTALL_H

#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "common/settings_block.h"

#include <cstdio>
#include <string>
#include <vector>

// A control's text read wide (another process's texts in any script).
inline std::wstring WideControlText(HWND control)
{
    wchar_t text[512] = L"";
    SendMessageW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

// <build>\screenshots\lang, where the languages' screenshots go.
inline void MakeLanguageScreenshotFolder()
{
    char folder[MAX_PATH];
    std::snprintf(folder, sizeof folder, "%s\\screenshots", BuildDirectory());
    CreateDirectoryA(folder, nullptr);
    std::snprintf(folder, sizeof folder, "%s\\screenshots\\lang", BuildDirectory());
    CreateDirectoryA(folder, nullptr);
}

// Copies the built lang/*.mo of `program` (build\PROGRAM\lang) into directory\lang.
inline bool InstallTranslations(const char* program, const char* directory)
{
    char lang[MAX_PATH], pattern[MAX_PATH], built[MAX_PATH];
    JoinPath(lang, directory, "lang");
    CreateDirectoryA(lang, nullptr);
    std::snprintf(built, sizeof built, "%s\\%s\\lang", BuildDirectory(), program);
    JoinPath(pattern, built, "*.mo");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return CHECK(!"no translations built");
    do {
        char from[MAX_PATH], to[MAX_PATH];
        JoinPath(from, built, found.cFileName);
        JoinPath(to, lang, found.cFileName);
        CopyFileA(from, to, FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return true;
}

// Installs dovenar and its translations into a fresh directory NAME, with a settings
// file that chose `code` ("" or null: none, Windows' language), and starts it there.
inline bool StartWithLanguage(TestProgram* program, const char* name, const char* code)
{
    char directory[MAX_PATH];
    if (!MakeFreshDirectory(name, directory) || !InstallProgram("dovenar", directory) ||
        !InstallTranslations("dovenar", directory))
        return false;
    std::vector<unsigned char> bytes = SettingsBytes(41.01, 28.98, "Istanbul", 3);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::snprintf(block.language, sizeof block.language, "%s", code ? code : "");
    std::snprintf(block.zoneName, sizeof block.zoneName, "Europe/Istanbul");
    EncodeSettingsBlock(block, &bytes);
    char settings[MAX_PATH];
    JoinPath(settings, directory, "varkel.cfg");
    if (!CHECK(WriteFileBytes(settings, bytes.data(), bytes.size()))) return false;
    char exe[MAX_PATH];
    JoinPath(exe, directory, "dovenar.exe");
    bool started = StartProgram(program, exe, directory, "Dovenar", nullptr);
    lstrcpynA(program->directory, directory, MAX_PATH);
    return started;
}

#endif
