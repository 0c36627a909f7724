// Finding a town in the town box by typing the first letters of its name, as Windows
// lists do, and the order the box lists the towns in. Portable; no window code.
#pragma once

#include <stdint.h>

// Keys typed less than this apart extend the text searched for; a longer pause starts
// a new one.
static const uint32_t kTypeAheadPauseMs = 1000;
static const int kTypeAheadLength = 63;   // longest text kept, characters

struct TypeAhead {
    char typed[kTypeAheadLength + 1];   // NUL-terminated
    int length;
    uint32_t lastKeyMs;   // time of the last key (a 32-bit millisecond clock)
};

// Takes one typed character at time nowMs (the clock may wrap) and returns the text to
// look for: the characters typed so far without a pause, this one included. A key past
// kTypeAheadLength characters is dropped.
const char* TypeAheadKey(TypeAhead* state, char key, uint32_t nowMs);

// True when the text typed so far is one character more than once ("lll"): a list that
// has no item beginning with it steps to the next item beginning with that character.
bool TypeAheadIsRepeat(const TypeAhead& state);

// The order of the town box, the order in which the shipped town list is written: the
// names compared byte by byte with ASCII letters in lower case. Negative, 0 or positive.
int CompareTownNames(const char* a, const char* b);
