// Paths of the data files in the program directory.
#ifndef DOVENAR_SHELL_DATA_PATH_H
#define DOVENAR_SHELL_DATA_PATH_H

#include <cstddef>

// Writes "<directory>\<fileName>" into path (size bytes). When it does not fit, path
// is left empty and false comes back, so that a cut path never names another file.
bool FormatDataFilePath(char* path, std::size_t size, const char* directory, const char* fileName);

#endif
