# Texts packed into a program (common/packed_texts.h): tools/textpack reads them at build
# time and writes a C++ source holding them compressed; the program unpacks them when
# first asked for. The packer runs on the build machine, in the Windows build too.
#
# packed_texts(LIBRARY SYMBOL SOURCE...): compiles into LIBRARY the array SYMBOL[] and
# SYMBOLSize of the texts of the sources, each a resource script (FILE.rc: its string
# tables, each text under its number) or NUMBER=FILE (the whole file under that number).
# Adding a file is adding it to the caller's list.

set(text_packer_sources ${PROJECT_SOURCE_DIR}/tools/textpack/main.cpp
  ${PROJECT_SOURCE_DIR}/tools/textpack/text_pack.cpp ${PROJECT_SOURCE_DIR}/tools/textpack/lz_pack.cpp
  ${PROJECT_SOURCE_DIR}/common/packed_texts.cpp)
# Compiled apart from the build's own targets, with the machine's compiler and none of
# the build's flags (the Windows compiler, the sanitizers): common itself is packed by it.
find_program(DOVENAR_HOST_CXX NAMES g++ c++ REQUIRED)
set(text_packer ${PROJECT_BINARY_DIR}/host/textpack)
add_custom_command(OUTPUT ${text_packer}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host
  COMMAND ${DOVENAR_HOST_CXX} -std=c++17 -O2 -Wall -Wextra -I${PROJECT_SOURCE_DIR} -o ${text_packer}
    ${text_packer_sources}
  DEPENDS ${text_packer_sources} ${PROJECT_SOURCE_DIR}/tools/textpack/text_pack.h
    ${PROJECT_SOURCE_DIR}/tools/textpack/lz_pack.h ${PROJECT_SOURCE_DIR}/common/packed_texts.h
  COMMENT "Building the text packer for this machine")
add_custom_target(textpack DEPENDS ${text_packer})
if(NOT DOVENAR_WINDOWS_BUILD)
  # The packer's own code for the unit tests.
  add_library(text_pack STATIC ${PROJECT_SOURCE_DIR}/tools/textpack/text_pack.cpp
    ${PROJECT_SOURCE_DIR}/tools/textpack/lz_pack.cpp)
  target_include_directories(text_pack PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(text_pack PUBLIC common)
endif()

function(packed_texts library symbol)
  set(files "")
  foreach(source IN LISTS ARGN)
    string(REGEX REPLACE "^[0-9]+=" "" file "${source}")
    list(APPEND files ${file})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${text_packer} ${output} ${symbol} ${ARGN}
    DEPENDS textpack ${text_packer} ${files}
    COMMENT "Packing ${symbol}" VERBATIM)
  target_sources(${library} PRIVATE ${output})
endfunction()
