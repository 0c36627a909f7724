// Putting the report's bytes on disk as a whole or not at all.
#pragma once

#include <cstddef>

// Writes `size` bytes to `path` through a temporary file beside it, renamed over the old
// file once everything is written. Returns false, with the old file untouched and no
// temporary file left, when the file cannot be created or written.
bool WriteReportFile(const char* path, const char* bytes, size_t size);
