#include "dovenar/shell/town_box_win32.h"
#include "common/ui_text_win32.h"

#include "dovenar/shell/place_input.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/town_list.h"
#include "dovenar/shell/town_type_ahead.h"

#include <stdlib.h>
#include <string.h>

static const WPARAM kDeleteCharacter = 0x7F;

// The letters typed into the town box so far, and the box's own window procedure (one
// box exists at a time).
static TypeAhead TownTyping;
static WNDPROC TownBoxProcedure;

// A town the reading looks for, and the line of the last one equal to it.
struct TownMatch {
    const char* name;
    double latitude, longitude;
    int line;   // -1 while none
};

// The towns read for the box: each one's line and the offset of its name in `names`.
struct TownItem {
    int line;
    size_t nameOffset;
};
struct TownCollection {
    TownMatch match;
    TownItem* items;
    size_t itemBytes;   // allocated
    int count;
    char* names;
    size_t namesUsed, namesBytes;
};

// Grows a heap block to hold at least `needed` bytes (doubling); false when it cannot.
static bool Reserve(void** block, size_t* size, size_t needed)
{
    if (needed <= *size) return true;
    size_t grown = *size ? *size : 4096;
    while (grown < needed) grown *= 2;
    void* moved = *block ? HeapReAlloc(GetProcessHeap(), 0, *block, grown) : HeapAlloc(GetProcessHeap(), 0, grown);
    if (moved == nullptr) return false;
    *block = moved;
    *size = grown;
    return true;
}

static bool NoteEqualTown(const TownEntry& entry, void* context)
{
    TownMatch* match = static_cast<TownMatch*>(context);
    if (TownEquals(entry, match->name, match->latitude, match->longitude)) match->line = entry.lineIndex;
    return true;
}

static bool CollectTown(const TownEntry& entry, void* context)
{
    TownCollection* towns = static_cast<TownCollection*>(context);
    NoteEqualTown(entry, &towns->match);
    size_t nameSize = strlen(entry.name) + 1;
    // Out of memory, the towns read until then are listed.
    if (!Reserve(reinterpret_cast<void**>(&towns->items), &towns->itemBytes, (towns->count + 1) * sizeof(TownItem)) ||
        !Reserve(reinterpret_cast<void**>(&towns->names), &towns->namesBytes, towns->namesUsed + nameSize))
        return false;
    memcpy(towns->names + towns->namesUsed, entry.name, nameSize);
    towns->items[towns->count].line = entry.lineIndex;
    towns->items[towns->count].nameOffset = towns->namesUsed;
    towns->count += 1;
    towns->namesUsed += nameSize;
    return true;
}

// The names qsort compares (it passes no context of its own).
static const char* SortedNames;

// By name, and equal names in file order.
static int CompareTownItems(const void* a, const void* b)
{
    const TownItem* x = static_cast<const TownItem*>(a);
    const TownItem* y = static_cast<const TownItem*>(b);
    int byName = CompareTownNames(SortedNames + x->nameOffset, SortedNames + y->nameOffset);
    return byName != 0 ? byName : x->line - y->line;
}

int TownBoxItemOfLine(HWND townBox, int line)
{
    if (line < 0) return -1;
    int count = (int)SendMessageA(townBox, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i)
        if (SendMessageA(townBox, CB_GETITEMDATA, i, 0) == line) return i;
    return -1;
}

int FillTownBox(HWND townBox, const char* name, double latitude, double longitude)
{
    TownCollection towns = {{name, latitude, longitude, -1}, nullptr, 0, 0, nullptr, 0, 0};
    SendMessageA(townBox, CB_RESETCONTENT, 0, 0);
    ReadTownList(TownListPath, CollectTown, &towns);
    if (towns.count > 0) {
        SortedNames = towns.names;
        qsort(towns.items, (size_t)towns.count, sizeof(TownItem), CompareTownItems);
        SendMessageA(townBox, CB_INITSTORAGE, (WPARAM)towns.count, (LPARAM)towns.namesUsed);
        for (int i = 0; i < towns.count; ++i) {
            std::wstring name = Utf8ToWide(towns.names + towns.items[i].nameOffset);   // UTF-8 in the list
            LRESULT item = SendMessageW(townBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
            if (item >= 0) SendMessageA(townBox, CB_SETITEMDATA, item, towns.items[i].line);
        }
    }
    if (towns.items) HeapFree(GetProcessHeap(), 0, towns.items);
    if (towns.names) HeapFree(GetProcessHeap(), 0, towns.names);
    // Had memory run out part way, the town in use may be one not listed: then no item.
    return TownBoxItemOfLine(townBox, towns.match.line);
}

int LineOfListedTown(const char* name, const char* latitudeText, const char* longitudeText)
{
    TownMatch match = {name, 0.0, 0.0, -1};
    if (!ParseDecimalText(latitudeText, &match.latitude) || !ParseDecimalText(longitudeText, &match.longitude))
        return -1;
    ReadTownList(TownListPath, NoteEqualTown, &match);
    return match.line;
}

static void TypeIntoTownBox(HWND box, char key)
{
    const char* typed = TypeAheadKey(&TownTyping, key, (uint32_t)GetMessageTime());
    LRESULT current = SendMessageA(box, CB_GETCURSEL, 0, 0);
    LRESULT found = SendMessageA(box, CB_FINDSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>(typed));
    if (found == CB_ERR && TypeAheadIsRepeat(TownTyping)) {
        char letter[2] = {typed[0], '\0'};
        found = SendMessageA(box, CB_FINDSTRING, (WPARAM)current, reinterpret_cast<LPARAM>(letter));
    }
    if (found == CB_ERR || found == current) return;
    SendMessageA(box, CB_SETCURSEL, (WPARAM)found, 0);
    if (!SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0))
        SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(box));
}

// Every message of the box passes here, also one for each item when a big list is
// emptied, so the box's procedure is replaced directly: the common controls' subclass
// chain costs tens of microseconds a message under Wine (seconds for 100,000 towns).
static LRESULT CALLBACK TownTypingProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Printable ASCII characters only: Enter, Escape and Backspace keep their usual
    // meaning, and a letter of another script goes to the box's own search. The box stays
    // a wide window, so that it holds names in any script.
    if (message == WM_CHAR && wParam >= ' ' && wParam < 0x80 && wParam != kDeleteCharacter) {
        TypeIntoTownBox(box, (char)wParam);
        return 0;
    }
    return CallWindowProcW(TownBoxProcedure, box, message, wParam, lParam);
}

void AttachTownTyping(HWND townBox)
{
    TownTyping.length = 0;
    TownBoxProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(townBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TownTypingProc)));
}
