// The user's language: the translation of each English text the programs show, read from
// a compiled message catalogue (GNU gettext's .mo format, made from po/CODE.po by msgfmt),
// and the language's CLDR names. English, the source language, needs no catalogue: a text
// the catalogue lacks is shown in English.
#pragma once

#include "common/cldr_names.h"

#include <cstddef>
#include <string>

// Marks an English text for po/dovenar.pot where it is translated later (tables of names).
#define N_(text) text

// The catalogue of a language: the bytes of its .mo file (kept by the caller for the
// run), or null for English. Returns false, and keeps the current language, for bytes
// that are not a catalogue; code selects the CLDR names ("tr", "ar"; unknown: English).
bool UseLanguage(const char* code, const void* catalogue, std::size_t size);

// Back to English without a catalogue.
void UseEnglish();

// The text in the language in use, else the English text itself. (The compiler checks a
// printf format's arguments against the English text.)
#if defined(__GNUC__)
__attribute__((format_arg(1)))
#endif
const char* Tr(const char* english);

// The language in use: its code ("en" unless chosen) and CLDR names; whether times and
// dates are written in Western digits although the language has its own.
const char* LanguageCode();
const CldrNames* LanguageNames();
void SetWesternDigits(bool western);
bool WesternDigits();

// The text with its ASCII digits in the language's own (unless Western digits were asked for).
std::string InLocalDigits(const char* text);

// Whether the language in use is English (the source texts, the long-standing formats).
bool UsingEnglish();

// Whether bytes are a catalogue this reader understands, and the number of its texts.
bool IsMessageCatalogue(const void* bytes, std::size_t size, unsigned* count);

// The translation of one English text in a catalogue's bytes, null when it lacks it.
const char* FindInCatalogue(const void* bytes, std::size_t size, const char* english);
