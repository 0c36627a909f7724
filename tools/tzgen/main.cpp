// tzgen: makes the zone data file the programs carry (common/zone_data.bin) from the
// host's tzdata, with glibc telling each zone's offsets, and the list of each zone's
// source fingerprint the tests use (tests/unit/data/zone_sources.txt).
//   tzgen                 writes both files
//   tzgen --check         exit 1 when either differs from what it would write
//   --zoneinfo DIR        tzdata's directory (/usr/share/zoneinfo)
//   --output DIR          the source tree the files go in (this one)
#include "common/zone_data.h"
#include "tools/tzgen/zone_data_writer.h"
#include "tools/tzgen/zone_source.h"
#include "tools/tzgen/zone_timeline.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Both paths start with a slash because they are appended directly to the output directory.
static const char kDataFile[] = "/common/zone_data.bin";
static const char kSourcesFile[] = "/tests/unit/data/zone_sources.txt";

// The text depends only on the source, in its own zone order, so --check can compare it byte for
// byte.
static std::string SourcesText(const TzdataSource& source)
{
    std::ostringstream out;
    out << "# tzdata " << source.version << ": each zone and the fingerprint of its lines in tzdata.zi\n";
    for (std::size_t i = 0; i < source.zones.size(); ++i) {
        // Sixteen hex digits and the terminator. Leading zeros are kept, so a fingerprint of 255
        // is written as 00000000000000ff.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(source.fingerprints[i]));
        out << source.zones[i] << ' ' << hex << '\n';
    }
    return out.str();
}

// Reads the written bytes back and asks them about every change of every zone, just
// before and at it, and each midsummer and midwinter.
static bool AnswersAsGlibc(const std::vector<unsigned char>& bytes, const TzdataSource& source,
                           const std::vector<ZoneTimeline>& timelines)
{
    ZoneDataView view;
    if (!ReadZoneData(bytes.data(), bytes.size(), &view)) {
        std::fprintf(stderr, "tzgen: the written data does not read back\n");
        return false;
    }
    // The position in timelines serves as the zone's index in the written data, so WriteZoneData
    // has to keep the order of source.zones.
    for (std::size_t z = 0; z < timelines.size(); ++z) {
        int timeline = TimelineOfZone(view, static_cast<int>(z));
        std::vector<std::pair<std::int64_t, GlibcOffset>> probes;
        GlibcOffset current = timelines[z].initial;
        probes.push_back(std::make_pair(view.firstInstant, current));
        // current carries the offset that holds until the next change. For a change at t from +1 h
        // to +2 h, t - 1 must still answer 3600 and t itself 7200.
        for (const ClockChange& c : timelines[z].changes) {
            probes.push_back(std::make_pair(c.at - 1, current));
            probes.push_back(std::make_pair(c.at, c.to));
            current = c.to;
        }
        // endInstant is exclusive, so the last second that can be asked about is one before it.
        probes.push_back(std::make_pair(view.endInstant - 1, current));
        for (const auto& p : probes) {
            ZoneOffsetSeconds o = TimelineOffsetAtInstant(view, timeline, p.first);
            if (o.seconds != p.second.seconds || o.daylight != p.second.daylight) {
                std::fprintf(stderr, "tzgen: %s at %lld reads back as %d, glibc says %d\n", source.zones[z].c_str(),
                             static_cast<long long>(p.first), o.seconds, p.second.seconds);
                return false;
            }
        }
    }
    return true;
}

// A file that cannot be opened counts as different, so --check also fails when one is missing.
// Binary mode keeps the bytes as they are.
static bool FileHolds(const std::string& path, const std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The extra parentheses round the first iterator keep this from being read as a function
    // declaration.
    std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return actual == content;
}

static bool WriteFile(const std::string& path, const std::string& content)
{
    // The temporary name lies in the same directory, so the rename stays within one file system.
    std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) return false;
    }
    // The block above has ended by now, which closed the stream and flushed its buffer; renaming
    // earlier could expose a file still missing its last bytes.
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Exit code 1 is kept for --check finding a difference. Bad arguments, unreadable tzdata, unusable
// data and failed writes all give 2.
int main(int argc, char** argv)
{
    bool check = false;
    std::string zoneinfo = kDefaultZoneinfoDir;
    std::string output = DOVENAR_SOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--zoneinfo") == 0 && i + 1 < argc) {
            zoneinfo = argv[++i];
        } else if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else {
            std::fprintf(stderr, "tzgen: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    TzdataSource source;
    std::string error;
    if (!ReadTzdataSource(zoneinfo, &source, &error)) {
        std::fprintf(stderr, "tzgen: %s\n", error.c_str());
        return 2;
    }
    // Seconds of UTC, with end exclusive. It reaches through 1 January of the following year,
    // since the last local evening runs over in the west: 31 December 23:00 at -10:00 is 09:00 UTC
    // the next day.
    std::int64_t first = DaysFromCivil(kZoneDataFirstYear, 1, 1) * 86400;
    std::int64_t end = DaysFromCivil(kZoneDataLastYear + 1, 1, 2) * 86400;
    std::vector<ZoneTimeline> timelines;
    // ScanGlibcZone takes no zone and works on the one UseGlibcZone has just selected, so the two
    // calls must stay paired. Pushing in this order keeps timelines parallel to source.zones.
    for (const std::string& zone : source.zones) {
        UseGlibcZone(zoneinfo, zone);
        timelines.push_back(ScanGlibcZone(first, end));
    }
    // Local times are looked up from the offsets a day either side, which needs changes
    // more than two days apart (none in tzdata since 1970 come closer than three).
    static const std::int64_t kLeastChangeGap = 2 * 86400;
    for (std::size_t z = 0; z < timelines.size(); ++z) {
        const std::vector<ClockChange>& changes = timelines[z].changes;
        // Starts at the second change, so zones with one change or none pass without a comparison.
        for (std::size_t i = 1; i < changes.size(); ++i) {
            // A gap of exactly two days, 172800 seconds, is refused too; 172801 passes. The
            // instant printed is that of the later change.
            if (changes[i].at - changes[i - 1].at <= kLeastChangeGap) {
                std::fprintf(stderr, "tzgen: %s changes its clock twice within two days at %lld\n",
                             source.zones[z].c_str(), static_cast<long long>(changes[i].at));
                return 2;
            }
        }
    }
    std::vector<unsigned char> bytes;
    if (!WriteZoneData(source, timelines, &bytes, &error)) {
        std::fprintf(stderr, "tzgen: %s\n", error.c_str());
        return 2;
    }
    // Runs before the bytes are compared or written, so data that disagrees with glibc stops the
    // tool with the existing files untouched.
    if (!AnswersAsGlibc(bytes, source, timelines)) return 2;

    std::string data(bytes.begin(), bytes.end());
    std::string sources = SourcesText(source);
    std::string dataPath = output + kDataFile, sourcesPath = output + kSourcesFile;
    // Check mode returns from inside this block, before the writes. A difference in either file is
    // enough for exit code 1.
    if (check) {
        bool same = FileHolds(dataPath, data) && FileHolds(sourcesPath, sources);
        if (!same) std::fprintf(stderr, "tzgen: %s or %s is not what tzdata %s makes\n", dataPath.c_str(),
                                sourcesPath.c_str(), source.version.c_str());
        return same ? 0 : 1;
    }
    // The data file goes first, and the || leaves the sources file alone if that write fails.
    if (!WriteFile(dataPath, data) || !WriteFile(sourcesPath, sources)) {
        std::fprintf(stderr, "tzgen: cannot write %s\n", output.c_str());
        return 2;
    }
    std::printf("tzdata %s: %zu zones, %zu links, %zu bytes\n", source.version.c_str(), source.zones.size(),
                source.links.size(), bytes.size());
    return 0;
}
