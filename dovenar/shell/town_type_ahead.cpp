#include "dovenar/shell/town_type_ahead.h"

static unsigned char LowerAscii(char c)
{
    unsigned char u = (unsigned char)c;
    return (u >= 'A' && u <= 'Z') ? (unsigned char)(u - 'A' + 'a') : u;
}

const char* TypeAheadKey(TypeAhead* state, char key, uint32_t nowMs)
{
    // Unsigned subtraction gives the elapsed time across a wrap of the clock too.
    if (state->length == 0 || (uint32_t)(nowMs - state->lastKeyMs) >= kTypeAheadPauseMs) state->length = 0;
    if (state->length < kTypeAheadLength) state->typed[state->length++] = key;
    state->typed[state->length] = '\0';
    state->lastKeyMs = nowMs;
    return state->typed;
}

bool TypeAheadIsRepeat(const TypeAhead& state)
{
    if (state.length < 2) return false;
    for (int i = 1; i < state.length; ++i)
        if (LowerAscii(state.typed[i]) != LowerAscii(state.typed[0])) return false;
    return true;
}

int CompareTownNames(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        int difference = (int)LowerAscii(*a) - (int)LowerAscii(*b);
        if (difference != 0 || *a == '\0') return difference;
    }
}
