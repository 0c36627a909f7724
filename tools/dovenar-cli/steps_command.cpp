// dovenar-cli steps ROW [--text]: plays the prayer of a list row as the animation page
// does and prints the state after every step. The default output is one line of
// integers per step, for programs:
//   STEP PHASE LEFT MAN WOMAN WAIT RAKATS FIRSTTEXT TEXTCOUNT
// --text prints the same course with posture and recitation names instead.
#include "common/cli_args.h"
#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/prayer_list.h"
#include "dovenar/animation/prayer_steps.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>
#include <cstring>

namespace {

const int kFirstTextId = 1000;
const int kLastShownTextId = kLastRecitationText;
const long kStepLimit = 100000;      // a prayer ends within 700 steps; this only guards

const char* PhaseName(int phase)
{
    static const char* const kNames[] = {
        "opening", "hands down", "going down", "rising", "down to prostration", "prostration",
        "recitation and bow", "out of the bow", "final sitting", "greeting left",
        "supplication", "end", "before the qunut",
    };
    if (phase == kPhaseFinished) return "finished";
    const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
    return phase >= 0 && phase < count ? kNames[phase] : "?";
}

const char* RecitationName(int textId)
{
    static const char* const kNames[] = {
        "glorification in prostration", "rising from the bow", "glorification in the bow",
        "plea for forgiveness", "greeting of peace", "supplication after the prayer",
        "glorifications after the prayer", "Allahu Akbar", "opening supplication",
        "refuge", "opening chapter", "short chapters", "testimony", "blessings",
        "closing supplication", "call to prayer", "call to stand", "intention", "qunut",
    };
    const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
    int index = textId - kFirstTextId;
    return index >= 0 && index < count ? kNames[index] : "?";
}

const char* PostureName(int frame)
{
    struct Range { int last; const char* name; };
    static const Range kRanges[] = {
        {0, "standing"}, {3, "going down to kneeling"}, {4, "kneeling"}, {5, "standing"}, {8, "bowing"},
        {9, "full bow"}, {10, "sitting"}, {16, "going down to prostration"}, {17, "prostration"},
        {18, "hands folded"}, {23, "raising the hands"}, {24, "hands raised"},
        {33, "posture picture"}, {35, "greeting left"}, {37, "greeting right"},
        {43, "supplication"},
    };
    if (frame < 0) return "?";
    for (const Range& range : kRanges) {
        if (frame <= range.last) return range.name;
    }
    return "?";
}

void PrintNumbers(long step, const AnimationState& s)
{
    std::printf("%ld %d %d %d %d %d %d %d %d\n", step, s.phase, s.leftFrame, s.manFrame,
                s.womanFrame, s.wait, s.rakatsLeft, s.firstText, s.textCount);
}

// "  12  opening              standing (0)                  rakats 2  call to prayer, ..."
void PrintForPeople(long step, const AnimationState& s)
{
    char texts[256] = "";
    size_t used = 0;
    for (int id = s.firstText; id < s.firstText + s.textCount && id <= kLastShownTextId; ++id) {
        int written = std::snprintf(texts + used, sizeof texts - used, "%s%s", used ? ", " : "",
                                    RecitationName(id));
        if (written < 0 || static_cast<size_t>(written) >= sizeof texts - used) break;
        used += static_cast<size_t>(written);
    }
    char posture[64];
    std::snprintf(posture, sizeof posture, "%s (%d)", PostureName(s.leftFrame), s.leftFrame);
    std::printf("%4ld  %-20s %-32s rakats %d  %s\n", step, PhaseName(s.phase), posture, s.rakatsLeft,
                texts);
}

}  // namespace

int RunStepsCommand(int argc, char** argv)
{
    if (argc < 2) return UsageError(kDovenarCliName, "steps", "ROW is required (0..11)");
    long row = 0;
    if (!ParseIntegerArg(argv[1], 0, kPrayerRowCount - 1, &row)) {
        char message[kQuotedArgSize + 160];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "ROW %s is not one of 0..11", QuoteArg(argv[1], quoted, sizeof quoted));
        return UsageError(kDovenarCliName, "steps", message);
    }
    CliOption options[] = {{"--text", true, nullptr}};
    const int optionCount = static_cast<int>(sizeof options / sizeof options[0]);
    if (!CollectOptions(argc, argv, 2, options, optionCount, kDovenarCliName, "steps")) return kUsageError;
    bool forPeople = OptionValue(options, optionCount, "--text") != nullptr;

    if (forPeople) {
        char line[kPrayerListTextSize + 64];
        FormatPrayerListLine(static_cast<int>(row), line, sizeof line);
        std::printf("%s\n", line);
    }
    AnimationState state = {};
    BeginPrayer(&state, static_cast<int>(row));
    for (long step = 1; step <= kStepLimit; ++step) {
        AdvanceAnimation(&state);
        if (forPeople) PrintForPeople(step, state);
        else PrintNumbers(step, state);
        if (state.phase == kPhaseFinished) break;
    }
    return 0;
}
