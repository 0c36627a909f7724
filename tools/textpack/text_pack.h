// The packer of common/packed_texts.h's text sets: reads the texts from their sources
// (a resource script's string tables, or a whole file under a number, text or not) and writes the
// packed set as a C++ source file the program compiles in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

typedef std::map<std::uint32_t, std::string> TextTable;

// Adds the STRINGTABLE entries of a resource script (a number, then one or more quoted
// literals that are joined; \r \n \t \\ \" and "" decoded) to *table. Everything outside
// the string tables is passed over. False, with the reason in *error, on a text it cannot
// read or a number given twice.
bool ReadStringTables(const std::string& script, TextTable* table, std::string* error);

// Adds `text` under `number` (any bytes: a whole file may be binary, as the zone data
// is; its length is in the index); false when the number is taken.
bool AddText(std::uint32_t number, const std::string& text, TextTable* table, std::string* error);

// The unpacked bytes of the set, and its packed form (header and coding).
std::vector<unsigned char> UnpackedTextSet(const TextTable& table);
std::vector<unsigned char> PackTextSet(const TextTable& table);

// A C++ source defining `const unsigned char SYMBOL[]` and `const std::size_t SYMBOLSize`.
std::string PackedTextSource(const std::vector<unsigned char>& packed, const std::string& symbol,
                             const std::string& madeFrom);
