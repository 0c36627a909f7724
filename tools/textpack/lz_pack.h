// The packer's half of the coding of common/packed_texts.h: the shortest coding it finds
// of a run of bytes.
#pragma once

#include <cstddef>
#include <vector>

std::vector<unsigned char> PackBytes(const unsigned char* bytes, std::size_t size);
