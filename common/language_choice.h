// Which of our languages to show: the one the user chose on the options page, else the
// one of Windows' user interface (GetUserDefaultUILanguage's language identifier), else
// English. Portable: the window code passes the identifier in.
#pragma once

#include <string>

// Our language code of a Windows language identifier (LANGID: primary language in the
// low 10 bits, sublanguage above), "en" for a language we do not have.
const char* LanguageOfWindowsId(unsigned languageId);

// The language to use: `chosen` ("" or null: none chosen) when it is one of ours, else
// the Windows one.
const char* ChooseLanguage(const char* chosen, unsigned windowsLanguageId);

// Reads DIRECTORY/lang/CODE.mo and switches to that language (with the Western digits
// choice); English needs no file. False, with English in use, when the file is missing or
// is no catalogue. The bytes are kept for the run.
bool LoadLanguageFromDirectory(const char* directory, const char* code, bool westernDigits);

// The file name of a language's catalogue beside the programs: "lang/tr.mo".
std::string LanguageFilePath(const char* directory, const char* code);
