// Which page of the user's manual the author page opens.
#ifndef DOVENAR_SHELL_MANUAL_PAGE_H
#define DOVENAR_SHELL_MANUAL_PAGE_H

#include <cstddef>

// The manual's file, relative to the program's folder, for the language in use: its first
// page in that language, "lang\manual-CODE.html", or the whole manual in English,
// "manual.html", for English or a code that is not two or three small letters. False
// (name empty) when it does not fit in size bytes.
bool ManualPageForLanguage(const char* code, char* name, std::size_t size);

// The whole manual in English, for a language whose first page is not beside the program.
extern const char kEnglishManualPage[];

#endif
