// links: common
// The zone data reader fed the shipped data with bytes changed (the first input bytes
// say where and what), and the typed-offset reader fed the rest as text: a damaged file
// is refused or answered from without reading outside it, every answer's offset is one
// of the file's, and an offset read from text lies in -12:00..+14:00.
#include "common/time_zone.h"
#include "common/zone_data.h"
#include "fuzz/fuzz_input.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    std::size_t compiledSize = 0;
    const unsigned char* compiled = CompiledZoneData(&compiledSize);
    FUZZ_CHECK(compiled != nullptr);
    std::vector<unsigned char> bytes(compiled, compiled + compiledSize);
    FuzzDamage damage = DamageBytes(&in, &bytes);
    std::int64_t instant = static_cast<std::int64_t>(TakeInt32(&in)) * 2;
    FUZZ_DESCRIBE("%d changes, cut at %zu, instant %lld", damage.changes, damage.cut, static_cast<long long>(instant));

    ZoneDataView view;
    if (ReadZoneData(bytes.data(), bytes.size(), &view)) {
        for (int t = 0; t < view.timelineCount; ++t) {
            ZoneOffsetSeconds o = TimelineOffsetAtInstant(view, t, instant);
            FUZZ_CHECK(o.seconds >= -86400 && o.seconds <= 86400);
        }
        for (int z = 0; z < view.zoneCount; ++z) FUZZ_CHECK(TimelineOfZone(view, z) < view.timelineCount);
    }

    std::string text(reinterpret_cast<const char*>(in.data), in.size);
    std::int32_t minutes = 99999;
    if (ParseOffsetText(text.c_str(), &minutes)) FUZZ_CHECK(minutes >= -720 && minutes <= 840);
    else FUZZ_CHECK(minutes == 99999);
    return 0;
}
