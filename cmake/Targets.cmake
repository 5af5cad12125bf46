# Every program that ./run and ./test leave in build/bin.
add_custom_target(programs)

# One precompiled header of library headers, shared by every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp> <boost/describe.hpp>)

# Gives TARGET every source below the folders that follow it.
function(wardkeep_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# wardkeep_library(NAME FOLDERS folder... [LINK library...] [HIDE library...])
# HIDE names libraries whose headers the layers above must not see.
function(wardkeep_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK;HIDE")
  add_library(${name} STATIC)
  wardkeep_sources(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_HIDE})
endfunction()

# wardkeep_program(NAME MAIN library...)
function(wardkeep_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(programs ${name})
endfunction()
