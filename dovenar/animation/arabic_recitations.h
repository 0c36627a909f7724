// The lesson's recitations in Arabic script, from the UTF-8 text of recitations.txt
// (shipped beside the program): a block per text, a line "@ID" (the number of its
// transliteration, 1000..1018) and then its lines; "#" lines are notes. A line may begin
// with a source mark, "{S} ", "{S:V} " or "{S:V~} " (a chapter's title, a verse of the
// Qur'an, the end of one), which the lesson does not show.
#pragma once

#include <cstddef>
#include <string>

// The lines of text `id` joined by CR LF, without their source marks; empty when the
// data has no such text.
std::string ArabicRecitation(const char* data, std::size_t size, int id);

// What the Arabic panel shows for texts firstText × textCount: each text found and a
// line break, up to the last text that is ever shown (kLastRecitationText).
std::string ArabicPanelText(const char* data, std::size_t size, int firstText, int textCount);
