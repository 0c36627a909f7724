#include "dovenar/animation/frame_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

AnimationFrame FrameStore[kAnimationFrameCount];

namespace {

const unsigned char kDroppedByte = 0x0D;   // carriage return: removed wherever it stands
const unsigned char kEndOfData = 0x1A;     // end-of-file mark of a text stream
const size_t kReadChunk = 16384;           // bytes fetched from the file at a time

// The file seen through the text-stream rule: 0x0D removed, data ending at 0x1A.
struct FilteredStream {
    FILE* file;
    unsigned char chunk[kReadChunk];
    size_t next;
    size_t length;
    bool ended;
};

bool RefillChunk(FilteredStream& stream)
{
    if (stream.ended) return false;
    stream.next = 0;
    stream.length = std::fread(stream.chunk, 1, sizeof stream.chunk, stream.file);
    if (stream.length == 0) stream.ended = true;
    return stream.length != 0;
}

// Copies up to `count` bytes of the filtered data into `out` (or skips them when out is
// null); returns how many there were.
size_t ReadFiltered(FilteredStream& stream, unsigned char* out, size_t count)
{
    size_t done = 0;
    while (done < count) {
        if (stream.next == stream.length && !RefillChunk(stream)) break;
        unsigned char byte = stream.chunk[stream.next++];
        if (byte == kDroppedByte) continue;
        if (byte == kEndOfData) {
            stream.ended = true;
            stream.next = stream.length;
            break;
        }
        if (out) out[done] = byte;
        ++done;
    }
    return done;
}

// A little-endian signed 32-bit field; false (value untouched) when the data ends in it.
bool ReadField(FilteredStream& stream, int32_t* value)
{
    unsigned char bytes[4];
    if (ReadFiltered(stream, bytes, 4) != 4) return false;
    uint32_t word = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                    uint32_t(bytes[3]) << 24;
    std::memcpy(value, &word, 4);
    return true;
}

void* ObtainHeapBlock(size_t bytes, void*)
{
    return std::calloc(bytes, 1);
}

bool FrameSizeIsSane(const AnimationFrame& frame)
{
    return frame.width >= 0 && frame.height >= 0 && frame.width <= kLargestFrameSide &&
           frame.height <= kLargestFrameSide;
}

}  // namespace

int32_t FrameStride(int32_t width)
{
    return ((width * 8 + 31) & ~31) / 8;
}

bool ReadFrameFile(const char* path, AnimationFrame* frames, const FrameLoadHooks& hooks)
{
    FILE* file = std::fopen(path, "rb");   // the filtering is ours, not the platform's
    if (!file) return false;
    FilteredStream stream;
    stream.file = file;
    stream.next = stream.length = 0;
    stream.ended = false;
    void* (*obtain)(size_t, void*) = hooks.obtainPixelBlock ? hooks.obtainPixelBlock : ObtainHeapBlock;

    for (int k = 0; k < kAnimationFrameCount; ++k) {
        AnimationFrame& frame = frames[k];
        ReadField(stream, &frame.width);
        ReadField(stream, &frame.height);
        if (frame.width != kAnimationFrameSide || frame.height != kAnimationFrameSide) {
            if (hooks.reportBadFrame) hooks.reportBadFrame(k, hooks.context);
        }
        if (!FrameSizeIsSane(frame)) {
            frame.width = frame.height = 0;
            break;
        }
        frame.stride = FrameStride(frame.width);
        size_t bytes = size_t(frame.stride) * size_t(frame.height);
        if (bytes == 0) continue;
        frame.pixels = static_cast<unsigned char*>(obtain(bytes, hooks.context));
        ReadFiltered(stream, frame.pixels, bytes);
        if (!frame.pixels) frame.width = frame.height = frame.stride = 0;
    }
    std::fclose(file);
    return true;
}

void LoadFrameStoreFrom(const char* path, const FrameLoadHooks& hooks)
{
    static bool attempted = false;
    if (attempted) return;
    attempted = true;
    ReadFrameFile(path, FrameStore, hooks);
}
