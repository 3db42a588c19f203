file(WRITE ${CMAKE_BINARY_DIR}/Precompiled.cpp.in "")
configure_file(${CMAKE_BINARY_DIR}/Precompiled.cpp.in ${CMAKE_BINARY_DIR}/Precompiled.cpp COPYONLY)

# Most of a file's compile time goes into headers. The game's files share more of them than the rest.
function(brimlet_precompiled name header)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()
brimlet_precompiled(precompiled Precompiled.h)
brimlet_precompiled(precompiled-game PrecompiledGame.h)

# Gives a target every source file under the folders.
function(brimlet_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  if(target MATCHES "^(game-|playtest)")
    target_precompile_headers(${target} REUSE_FROM precompiled-game)
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

# A layer is linked whole, because its types register themselves by name and only content may mention them.
function(brimlet_layer name)
  cmake_parse_arguments(ARG "" "" "ON;USES" ${ARGN})
  add_library(${name}-objects STATIC)
  brimlet_sources(${name}-objects ${name})
  target_include_directories(${name}-objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM ARG_USES PREPEND PkgConfig::)
  target_link_libraries(${name}-objects PUBLIC ${ARG_ON} PkgConfig::fmt PRIVATE ${ARG_USES})

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}-objects>)
endfunction()
