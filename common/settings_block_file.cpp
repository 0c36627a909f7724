#include "common/settings_block_file.h"

#include "common/safe_file.h"

#include <cstdio>

bool ReadSettingsBlockOfFile(const char* path, SettingsBlock* block)
{
    SetDefaultSettingsBlock(block);
    bool notPlain = false;
    std::FILE* file = OpenPlainFileToRead(path, &notPlain);   // a pipe there is not waited on
    if (file == nullptr) return false;
    // A block is at most its framing and the largest payload; more bytes are no block.
    static const std::size_t kLargestBlock = 10 + kMaxSettingsPayload + 4;
    // A buffer of the stack, not a vector: the companion has no other use for the heap,
    // and a vector here brings the C++ runtime's exception support into its program.
    unsigned char bytes[kPlaceRecordBytes + kLargestBlock];
    std::size_t length = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (length <= kPlaceRecordBytes) return false;
    return DecodeSettingsBlock(bytes + kPlaceRecordBytes, length - kPlaceRecordBytes, block);
}
