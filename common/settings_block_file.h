// The settings block of the settings file "varkel.cfg" alone, for a program that does
// not use the place record before it (the companion tool reads the zone the main
// program keeps). The block's layout is in common/settings_block.h.
#ifndef DOVENAR_COMMON_SETTINGS_BLOCK_FILE_H
#define DOVENAR_COMMON_SETTINGS_BLOCK_FILE_H

#include "common/settings_block.h"

#include <cstddef>

// Bytes of the place record that comes first in the file.
const std::size_t kPlaceRecordBytes = 280;

// Reads the block after the place record of the file at path. A missing file, a file
// of the record alone, or a short, unknown or damaged block leave *block at its
// defaults; returns whether a block was read.
bool ReadSettingsBlockOfFile(const char* path, SettingsBlock* block);

#endif
