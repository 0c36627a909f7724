#include "dovenar/animation/panel_text.h"

#include <cstring>

int BuildPanelText(int firstText, int textCount, int offset, StringLookup lookup, void* context,
                   char* out)
{
    static const char kLineBreak[] = "\r\n";
    const int lineBreakLength = 2;
    int used = 0;
    out[0] = '\0';
    // One string as loaded, at most the panel's own limit.
    char loaded[kPanelTextLimit + 1];
    for (int id = firstText; id < firstText + textCount; ++id) {
        if (id < kFirstRecitationText || id > kLastRecitationText) break;
        loaded[0] = '\0';
        int length = lookup(id + offset, loaded, static_cast<int>(sizeof loaded), context);
        if (length < 0) length = 0;
        if (length > kPanelTextLimit) length = kPanelTextLimit;
        // A missing text still gets its line break, but nothing may overrun the panel.
        if (used + length + lineBreakLength > kPanelTextLimit) break;
        std::memcpy(out + used, loaded, static_cast<size_t>(length));
        used += length;
        std::memcpy(out + used, kLineBreak, lineBreakLength);
        used += lineBreakLength;
        out[used] = '\0';
    }
    return used;
}
