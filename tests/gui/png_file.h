// A minimal PNG writer for screenshots: 8-bit RGB, no compression (stored deflate blocks).
#ifndef DOVENAR_TESTS_GUI_PNG_FILE_H
#define DOVENAR_TESTS_GUI_PNG_FILE_H

#include <cstdint>
#include <vector>

// rgb: width * height * 3 bytes, rows top down. Returns the whole file.
std::vector<unsigned char> EncodePng(int width, int height, const unsigned char* rgb);

#endif
