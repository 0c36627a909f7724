#include "dovenar/shell/report_view.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char* LoadReportText(const char* path, size_t limit, bool* cut)
{
    *cut = false;
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return nullptr;

    // One byte more than the limit tells whether the file goes on beyond it.
    char* text = (char*)malloc(limit + 2);
    if (text == nullptr) {
        fclose(file);
        return nullptr;
    }
    size_t length = fread(text, 1, limit + 1, file);
    bool failed = ferror(file) != 0;
    fclose(file);
    if (failed || length == 0) {
        free(text);
        return nullptr;
    }
    if (length > limit) {
        *cut = true;
        length = limit;
        for (size_t i = limit; i > 0; --i) {
            if (text[i - 1] == '\n') {
                length = i;
                break;
            }
        }
    }
    text[length] = '\0';
    return text;
}
