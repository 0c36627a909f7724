# House rules shared by every directory: warnings, the Windows size options and the
# split of a folder into its portable library and its Win32 sources.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(DOVENAR_WINDOWS_BUILD ON)
else()
  set(DOVENAR_WINDOWS_BUILD OFF)
endif()

add_compile_options(-Wall -Wextra)
if(DOVENAR_WINDOWS_BUILD)
  # Small static programs that import only system DLLs.
  # SSE2 arithmetic, not the x87 unit's extended precision, so that the programs round
  # as the native tools do; only the C library's sin and cos may differ in the last bit,
  # which moves no printed minute.
  # No exception machinery: the programs throw and catch nothing (see
  # common/lean_runtime_win32.cpp for what ends them instead). No -fdata-sections:
  # with it this GCC puts zero-initialised statics into .data$ sections, stored in the
  # file, instead of .bss.
  add_compile_options(-Os -ffunction-sections -msse2 -mfpmath=sse
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions> -fno-asynchronous-unwind-tables)
  add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections -Wl,--no-insert-timestamp)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(-s)
  endif()
  add_compile_definitions(WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0501 WINVER=0x0501)
else()
  # Native programs link with LLVM's lld where it is installed (scripts/setup installs
  # it): the ~110 test programs link in half the processor time of GNU ld's, and the
  # sanitizers' in well under half.
  find_program(DOVENAR_LLD NAMES ld.lld)
  if(DOVENAR_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# A portable file's steps that differ between systems live in two halves beside it:
# NAME_posix.cpp (native build) and NAME_win32.cpp (Windows build, with the system
# headers). The half of the build belongs to the portable library, not to a program.

# exclude_platform_halves(VAR): VAR's *_win32.cpp files without those that are the
# Windows half of a NAME_posix.cpp beside them.
function(exclude_platform_halves var)
  set(kept "")
  foreach(source IN LISTS ${var})
    string(REGEX REPLACE "_win32\\.cpp$" "_posix.cpp" twin "${source}")
    if(twin STREQUAL source OR NOT EXISTS "${twin}")
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# portable_library(NAME [DEPS ...]): every *.cpp of the current folder that does not end
# in _win32.cpp, built as a static library linking DEPS; in the Windows build a
# NAME_posix.cpp gives way to its NAME_win32.cpp. Other Win32-only files are picked up
# by the programs (and by common_win32).
function(portable_library name)
  cmake_parse_arguments(PL "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  if(DOVENAR_WINDOWS_BUILD)
    set(halves ${sources})
    list(FILTER halves INCLUDE REGEX "_posix\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    foreach(half IN LISTS halves)
      string(REGEX REPLACE "_posix\\.cpp$" "_win32.cpp" windows_half "${half}")
      list(APPEND sources "${windows_half}")
    endforeach()
  endif()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${PL_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${PL_DEPS})
endfunction()

# win32_sources(VAR): the *_win32.cpp files of the current folder (not the halves of
# portable files, which their portable library has).
function(win32_sources var)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_win32.cpp)
  exclude_platform_halves(sources)
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# lean_runtime(TARGET): links the runtime's lean failure paths and its snprintf over the
# system C runtime into a Windows program as objects, so that the library's throwing
# copies and MinGW's own printf are never pulled in, and leaves out the unwind tables
# nothing reads.
function(lean_runtime target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/drop-unwind-tables.ld)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/lean_runtime_win32.cpp
    ${PROJECT_SOURCE_DIR}/common/lean_format_win32.cpp)
  target_link_options(${target} PRIVATE -Wl,-T,${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
