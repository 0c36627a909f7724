// The lesson's texts: the recitations and their meanings (numbered as in
// dovenar/resources/animation_texts.rc) and the article shown before the lesson, packed
// into the program (see dovenar/animation/CMakeLists.txt) and unpacked on first use.
#pragma once

#include <cstddef>

static const int kArticleText = 100;   // the introductory article: CR LF lines, ASCII

// Text `id`, NUL-terminated, its length in bytes in *length (may be null); null when
// there is no such text or the packed texts cannot be read.
const char* LessonText(int id, std::size_t* length);

// LessonText as a StringLookup (panel_text.h): copies text `id` into buffer, cut to
// size - 1 bytes; returns the length copied, 0 when there is no such text.
int LessonTextLookup(int id, char* buffer, int size, void* context);
