// A file: address of a local file, with a fragment: what a browser is given to open a
// page at one of its sections (a path alone cannot name a section).
#pragma once

#include <cstddef>

// "C:\Program Files\Dovenar\manual.html" with "the-companion-tool" becomes
// "file:///C:/Program%20Files/Dovenar/manual.html#the-companion-tool": backslashes as
// slashes, every byte but letters, digits, "-._~/:" percent-encoded. An empty fragment
// adds no "#". False, with `url` empty, when it does not fit `size` bytes.
bool MakeFileUrl(const char* path, const char* fragment, char* url, std::size_t size);
