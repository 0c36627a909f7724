#include "dovenar/shell/data_path.h"

#include <cstdio>

bool FormatDataFilePath(char* path, std::size_t size, const char* directory, const char* fileName)
{
    if (size == 0) return false;
    int length = std::snprintf(path, size, "%s\\%s", directory, fileName);
    if (length < 0 || static_cast<std::size_t>(length) >= size) {
        path[0] = '\0';
        return false;
    }
    return true;
}
