// The text the view page shows: the report file as it lies on disk. Portable.
#pragma once

#include <stddef.h>

// No report comes near this; a larger file is shown only up to here (bytes).
static const size_t kReportViewLimitBytes = 1024 * 1024;

// Reads the file in binary (its CR LF line ends make the lines of the edit box) into a
// new NUL-terminated buffer from malloc, which the caller frees. A file longer than
// `limit` bytes is cut after its last line break within the limit (or at the limit
// when the first part has none) and *cut is set. Returns null when the file is
// missing, empty or unreadable, or memory runs out.
char* LoadReportText(const char* path, size_t limit, bool* cut);
