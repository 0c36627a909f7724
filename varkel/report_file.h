// Replacing a file without ever leaving it half-written: the bytes go to a temporary
// file beside it ("<path>.tmp"), which is then renamed over the old file in one step.
#pragma once

#include <cstddef>

// Writes `size` bytes to `path`, replacing what was there. True when the whole file was
// written and is in place; on false the old file (if any) is untouched and no
// temporary file is left behind.
bool ReplaceFileContents(const char* path, const void* bytes, std::size_t size);
