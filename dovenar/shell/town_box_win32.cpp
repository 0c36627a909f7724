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

// The towns read for the box: each one's line, coordinates and the offset of its name in
// `names`.
struct TownItem {
    int line;
    double latitude, longitude;
    size_t nameOffset;
    int boxItem;   // its position in the box last filled, or -1
};
struct TownCollection {
    TownItem* items;
    size_t itemBytes;   // allocated
    int count;
    char* names;
    size_t namesUsed, namesBytes;
    bool complete;      // false when memory ran out part way
};

// The list as last read, sorted by name, kept for the run: a page opened again fills its
// box from memory while the file is the one read then (same size and times).
static TownCollection ListedTowns;
static WIN32_FILE_ATTRIBUTE_DATA ListedFileStamp;
static bool ListedTownsRead;
// How often the list was read, and the box filled from which reading: a kept page's box
// that holds the list as it is now is not filled again.
static unsigned ListReadings;
static HWND FilledBox;
static unsigned FilledReading;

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
    size_t nameSize = strlen(entry.name) + 1;
    // Out of memory, the towns read until then are listed.
    if (!Reserve(reinterpret_cast<void**>(&towns->items), &towns->itemBytes, (towns->count + 1) * sizeof(TownItem)) ||
        !Reserve(reinterpret_cast<void**>(&towns->names), &towns->namesBytes, towns->namesUsed + nameSize)) {
        towns->complete = false;
        return false;
    }
    memcpy(towns->names + towns->namesUsed, entry.name, nameSize);
    towns->items[towns->count].line = entry.lineIndex;
    towns->items[towns->count].latitude = entry.latitude;
    towns->items[towns->count].longitude = entry.longitude;
    towns->items[towns->count].nameOffset = towns->namesUsed;
    towns->items[towns->count].boxItem = -1;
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

static void ForgetListedTowns()
{
    if (ListedTowns.items) HeapFree(GetProcessHeap(), 0, ListedTowns.items);
    if (ListedTowns.names) HeapFree(GetProcessHeap(), 0, ListedTowns.names);
    memset(&ListedTowns, 0, sizeof ListedTowns);
    ListedTownsRead = false;
}

static bool SameFileStamp(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b)
{
    return a.nFileSizeLow == b.nFileSizeLow && a.nFileSizeHigh == b.nFileSizeHigh &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0 &&
           CompareFileTime(&a.ftCreationTime, &b.ftCreationTime) == 0;
}

// The town list in memory, read again only when the file has changed since.
static TownCollection& TownsOfTheList()
{
    WIN32_FILE_ATTRIBUTE_DATA stamp;
    bool stamped = GetFileAttributesExA(TownListPath, GetFileExInfoStandard, &stamp) != 0;
    if (ListedTownsRead && stamped && SameFileStamp(stamp, ListedFileStamp)) return ListedTowns;
    ForgetListedTowns();
    ListReadings += 1;
    ListedTowns.complete = true;
    ReadTownList(TownListPath, CollectTown, &ListedTowns);
    if (ListedTowns.count > 0) {
        SortedNames = ListedTowns.names;
        qsort(ListedTowns.items, (size_t)ListedTowns.count, sizeof(TownItem), CompareTownItems);
    }
    // A list cut short by a lack of memory is read again next time.
    ListedTownsRead = stamped && ListedTowns.complete;
    if (ListedTownsRead) ListedFileStamp = stamp;
    return ListedTowns;
}

// The box position of the last listed town equal to the place, or -1.
static int ItemOfEqualTown(const TownCollection& towns, const char* name, double latitude, double longitude)
{
    TownEntry listed;
    int matchedLine = -1, matchedItem = -1;
    for (int i = 0; i < towns.count; ++i) {
        const TownItem& town = towns.items[i];
        if (town.boxItem < 0 || town.line <= matchedLine) continue;
        lstrcpynA(listed.name, towns.names + town.nameOffset, sizeof listed.name);
        listed.latitude = town.latitude;
        listed.longitude = town.longitude;
        if (TownEquals(listed, name, latitude, longitude)) {
            matchedLine = town.line;
            matchedItem = town.boxItem;
        }
    }
    return matchedItem;
}

int FillTownBox(HWND townBox, const char* name, double latitude, double longitude)
{
    TownCollection& towns = TownsOfTheList();
    if (townBox == FilledBox && FilledReading == ListReadings && IsWindow(townBox))
        return ItemOfEqualTown(towns, name, latitude, longitude);
    SendMessageA(townBox, CB_RESETCONTENT, 0, 0);
    if (towns.count > 0) {
        SendMessageA(townBox, CB_INITSTORAGE, (WPARAM)towns.count, (LPARAM)towns.namesUsed);
        // Not redrawn item by item: once, when all are in.
        SendMessageA(townBox, WM_SETREDRAW, FALSE, 0);
        for (int i = 0; i < towns.count; ++i) {
            TownItem& town = towns.items[i];
            const char* townName = towns.names + town.nameOffset;
            std::vector<wchar_t> wide = Utf8ToWide(townName);   // UTF-8 in the list; the box is wide
            LRESULT item = SendMessageW(townBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.data()));
            town.boxItem = (int)item;
            if (item < 0) continue;
            SendMessageA(townBox, CB_SETITEMDATA, item, town.line);
        }
        SendMessageA(townBox, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(townBox, nullptr, TRUE);
    }
    FilledBox = townBox;
    FilledReading = ListReadings;
    // Had memory run out part way, the town in use may be one not listed: then no item.
    return ItemOfEqualTown(towns, name, latitude, longitude);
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
