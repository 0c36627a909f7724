// The web address of a file beside the program, for the browser the author page and the
// companion's Help start. Portable.
#pragma once

#include <stddef.h>

// "file:///C:/Program%20Files/Dovenar/manual.html" from the directory
// "C:\Program Files\Dovenar" and the file name "manual.html"; a UNC directory
// "\\server\share" gives "file://server/share/manual.html". Backslashes become slashes,
// and every byte other than letters, digits, "-._~/" and the drive colon is written as
// %XX, so the address holds no blank or quote and reaches the browser as one argument.
// Returns false (and an empty text) when it does not fit `size`.
bool MakeFileUrl(const char* directory, const char* fileName, char* url, size_t size);

// The same address at a section of the page: "#" and the section's id (its bytes written
// as in the path) after it, e.g. ".../manual.html#the-companion-tool".
bool MakeFileUrlAtSection(const char* directory, const char* fileName, const char* section, char* url,
                          size_t size);
