# cmake -DOUTPUT=FILE.cpp -DDIR=LANG_DIR -DCODES="ar;tr;..." -P EmbedCatalogues.cmake:
# writes the compiled translations lang/CODE.mo as byte arrays with a table by code, for
# the command-line tools, which carry their data within themselves.
set(text "// Made from lang/CODE.mo by cmake/EmbedCatalogues.cmake.\n#include \"tools/catalogues/embedded_catalogues.h\"\n")
set(rows "")
foreach(code ${CODES})
  file(READ ${DIR}/${code}.mo hex HEX)
  file(SIZE ${DIR}/${code}.mo size)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n" bytes "${bytes}")
  string(APPEND text "static const unsigned char k_${code}[] = {\n${bytes}\n};\n")
  string(APPEND rows "    {\"${code}\", k_${code}, ${size}},\n")
endforeach()
string(APPEND text "const EmbeddedCatalogue kEmbeddedCatalogues[] = {\n${rows}};\n")
string(APPEND text "const int kEmbeddedCatalogueCount = sizeof kEmbeddedCatalogues / sizeof kEmbeddedCatalogues[0];\n")
file(WRITE ${OUTPUT}.new "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
