# The fuzz targets, for the project of fuzz/CMakeLists.txt and for the sanitizers' build
# of the whole project (DOVENAR_FUZZ_TARGETS): the includer has compiled everything with
# -fsanitize=fuzzer-no-link and the sanitizers, and sets fuzz_output_directory.
#
# Every *_fuzz.cpp here is one target, linked with the libraries named in its first
# line, as the unit tests do:   // links: engine dovenar_report
set(source_root ${CMAKE_CURRENT_LIST_DIR}/..)


# The command-line tools as libraries: their command files, and main() renamed so that
# a target can run the whole tool in-process.
function(cli_commands_library name dir main_name)
  file(GLOB sources CONFIGURE_DEPENDS ${source_root}/tools/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${source_root})
  set_source_files_properties(${source_root}/tools/${dir}/main.cpp
    PROPERTIES COMPILE_DEFINITIONS main=${main_name})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
cli_commands_library(dovenar_cli_commands dovenar-cli DovenarCliMain
  cli_batch cli_towns cli_catalogues common dovenar_shell dovenar_report dovenar_animation engine)
cli_commands_library(varkel_cli_commands varkel-cli VarkelCliMain
  cli_batch cli_towns cli_catalogues common varkel_core engine_calendar)

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
foreach(source ${fuzz_sources})
  get_filename_component(name ${source} NAME_WE)
  file(STRINGS ${source} links_line LIMIT_COUNT 1 REGEX "^// links:")
  string(REGEX REPLACE "^// links:[ ]*" "" links "${links_line}")
  separate_arguments(links)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${source_root})
  target_link_libraries(${name} PRIVATE ${links})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${fuzz_output_directory})
endforeach()
