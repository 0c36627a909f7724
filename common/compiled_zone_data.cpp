#include "common/packed_texts.h"
#include "common/zone_data.h"

extern const unsigned char kZoneDataPacked[];
extern const std::size_t kZoneDataPackedSize;

static const std::uint32_t kZoneDataEntry = 1;   // its number in the packed set

// Plain statics, not a guarded local (see time_zone.cpp).
static TextSet Packed;
static int PackedState;   // 0 not unpacked yet, 1 unpacked, -1 unreadable

const unsigned char* CompiledZoneData(std::size_t* size)
{
    *size = 0;
    if (PackedState == 0) PackedState = UnpackTextSet(kZoneDataPacked, kZoneDataPackedSize, &Packed) ? 1 : -1;
    const char* bytes = PackedState > 0 ? FindText(Packed, kZoneDataEntry, size) : nullptr;
    return reinterpret_cast<const unsigned char*>(bytes);
}
