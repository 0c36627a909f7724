#include "dovenar/animation/lesson_texts.h"

#include "common/packed_texts.h"

#include <cstring>

extern const unsigned char kLessonTexts[];
extern const std::size_t kLessonTextsSize;

// Unpacked on first use and kept for the run. Plain statics, not a guarded local: a
// guard would bring the C++ runtime's thread and exception support into the program.
static TextSet Texts;
static int TextsState;   // 0 not unpacked yet, 1 unpacked, -1 unreadable

const char* LessonText(int id, std::size_t* length)
{
    if (TextsState == 0) TextsState = UnpackTextSet(kLessonTexts, kLessonTextsSize, &Texts) ? 1 : -1;
    if (TextsState < 0 || id < 0) return nullptr;
    return FindText(Texts, static_cast<std::uint32_t>(id), length);
}

int LessonTextLookup(int id, char* buffer, int size, void*)
{
    if (size <= 0) return 0;
    std::size_t length = 0;
    const char* text = LessonText(id, &length);
    if (text == nullptr) length = 0;
    if (length > static_cast<std::size_t>(size - 1)) length = static_cast<std::size_t>(size - 1);
    if (length > 0) std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
