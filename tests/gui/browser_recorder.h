// What the GUI tests that check which program a page is opened with share: the registry's
// default values changed for a case and put back after it, and the test program started
// again under another name as the "browser", which writes its command line beside itself.
#ifndef DOVENAR_TESTS_GUI_BROWSER_RECORDER_H
#define DOVENAR_TESTS_GUI_BROWSER_RECORDER_H

#include "tests/gui/gui_driver_win32.h"

#include <cstring>
#include <string>

struct SavedValue {
    HKEY root;
    const char* key;
    bool existed;
    std::string value;
};

inline SavedValue SaveDefaultValue(HKEY root, const char* key)
{
    SavedValue saved = {root, key, false, ""};
    char value[1024];
    LONG size = sizeof value;
    if (RegQueryValueA(root, key, value, &size) == ERROR_SUCCESS) {
        saved.existed = true;
        saved.value = value;
    }
    return saved;
}

inline bool SetDefaultValue(HKEY root, const char* key, const std::string& value)
{
    return RegSetValueA(root, key, REG_SZ, value.c_str(), (DWORD)value.size()) == ERROR_SUCCESS;
}

inline void RestoreDefaultValue(const SavedValue& saved)
{
    if (saved.existed) SetDefaultValue(saved.root, saved.key, saved.value);
    else RegDeleteKeyA(saved.root, saved.key);
}

inline bool EndsWithNoCase(const char* text, const char* end)
{
    size_t length = std::strlen(text), endLength = std::strlen(end);
    return length >= endLength && !lstrcmpiA(text + length - endLength, end);
}

// Started as a browser (or another stand-in): write the command line beside the program
// file (aside first, then renamed: the test reads it as soon as it is there).
inline int RecordStart(const char* me, const char* recordName)
{
    char directory[MAX_PATH], record[MAX_PATH];
    lstrcpynA(directory, me, MAX_PATH);
    *std::strrchr(directory, '\\') = '\0';
    JoinPath(record, directory, recordName);
    std::string part = std::string(record) + ".part";
    const char* line = GetCommandLineA();
    bool written = WriteFileBytes(part.c_str(), line, std::strlen(line)) &&
                   MoveFileExA(part.c_str(), record, MOVEFILE_REPLACE_EXISTING);
    return written ? 0 : 1;
}

#endif
