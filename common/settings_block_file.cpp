#include "common/settings_block_file.h"

#include <cstdio>
#include <vector>

bool ReadSettingsBlockOfFile(const char* path, SettingsBlock* block)
{
    SetDefaultSettingsBlock(block);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    // A block is at most its framing and the largest payload; more bytes are no block.
    static const std::size_t kLargestBlock = 10 + kMaxSettingsPayload + 4;
    std::vector<unsigned char> bytes(kPlaceRecordBytes + kLargestBlock);
    std::size_t length = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (length <= kPlaceRecordBytes) return false;
    return DecodeSettingsBlock(bytes.data() + kPlaceRecordBytes, length - kPlaceRecordBytes, block);
}
