# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DSYMBOL=NAME -DHEADER=path/to/header.h -P EmbedText.cmake
# Writes a C++ source that defines `const char NAME[]` with the bytes of INPUT (and a
# terminating NUL) and `const std::size_t NAMESize` with their number, so that a tool
# carries the file within itself.
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
file(WRITE ${OUTPUT}.new
  "// Made at build time from ${INPUT}; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "const char ${SYMBOL}[] = {\n${bytes}0x00};\n"
  "const std::size_t ${SYMBOL}Size = ${size};\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
