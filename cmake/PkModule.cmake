include(PkUnity)

# pk_module(<name> DIR <folder> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
#
# One static library per folder. Every .cpp under the folder is part of it,
# except tests (*_test.cpp, gathered into one test executable per module, run
# through CTest) and entry points (main*.cpp, which app/ turns into executables).
# Adding a file needs no CMake change; adding a module is one call. The game's
# libraries are made from the layer table instead (pk_layer_modules below).

set(PK_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# g++ 12's optimiser reports overlapping copies inside libstdc++'s own string
# concatenation ("x" + s) that cannot happen (GCC bug 105329); it fires only
# with optimisation, and on nothing of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PK_WARNINGS -Wno-restrict)
endif()
# Warnings are errors where CI builds (./test.sh turns this on); a plain
# build of a newer or older compiler must not fail on a warning it alone sees.
if(PK_WERROR)
  list(APPEND PK_WARNINGS -Werror)
endif()

# Unity files (cmake/PkUnity.cmake): library files and test files compile a
# few at a time. Off, every file compiles alone, as an edit of one file would
# rebuild it; the build is the same either way.
option(PK_UNITY_BUILD "Compile library and test files in unity files" ON)
set(PK_UNITY_LIBRARY_BATCH 8 CACHE STRING "Library files per unity file")
# Test files share their module's rigs, gtest and the headers under test, and a
# test file's own code is small beside them: twelve a batch cost a quarter
# less compile time than six (kit's, the weapons' and the start-up's tests,
# 599 CPU s against 454), at up to 2 GB a compiler under the sanitizers.
# Library files differ more from each other; sixteen saved under 2 %.
set(PK_UNITY_TEST_BATCH 12 CACHE STRING "Test files per unity file")

function(pk_apply_flags target)
  target_compile_options(${target} PRIVATE ${PK_WARNINGS})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  if(PK_SANITIZE)
    # A report fails the test that caused it: undefined behaviour is
    # otherwise only printed, and the test passes anyway.
    target_compile_options(${target} PRIVATE -fsanitize=${PK_SANITIZE} -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    # Position-dependent executables: under the sanitizers every check's
    # source record is a pointer in .data, and in a position-independent
    # executable each needs a dynamic relocation, a third of its size.
    target_link_options(${target} PUBLIC -fsanitize=${PK_SANITIZE} -fno-sanitize-recover=all -no-pie)
  endif()
endfunction()

# The shipped assets (PK_ASSETS_DIR) and the files tests read that the game
# never ships, such as the test levels (PK_TESTDATA_DIR), wherever the file
# sits. Both name calls into kit/testing/main_test_paths.cpp, the one file that
# knows the checkout's folders: no other file's compile line names them, so a
# compiler cache shared by several checkouts serves them all.
function(pk_use_test_paths target)
  target_compile_definitions(${target} PRIVATE "PK_ASSETS_DIR=::kit::testing::AssetsDir()"
                                               "PK_TESTDATA_DIR=::kit::testing::TestDataDir()")
  target_compile_options(${target} PRIVATE -include kit/testing/TestPaths.h)
endfunction()

function(pk_test_paths_source target)
  set(source "${PROJECT_SOURCE_DIR}/kit/testing/main_test_paths.cpp")
  target_sources(${target} PRIVATE "${source}")
  set_source_files_properties("${source}" DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" PROPERTIES COMPILE_DEFINITIONS
    "PK_ASSETS_PATH=\"${PROJECT_SOURCE_DIR}/assets\";PK_TESTDATA_PATH=\"${PROJECT_SOURCE_DIR}/testdata\";PK_DOTNET_REFERENCE_PATH=\"${PROJECT_SOURCE_DIR}/tools/dotnet-reference\"")
endfunction()

# Splits source files into library sources and tests; entry points go.
function(_pk_split_sources all lib_out test_out)
  set(lib_sources "")
  set(test_sources "")
  foreach(src IN LISTS ${all})
    get_filename_component(base "${src}" NAME)
    if(base MATCHES "_test\\.cpp$")
      list(APPEND test_sources "${src}")
    elseif(NOT base MATCHES "^main.*\\.cpp$")
      list(APPEND lib_sources "${src}")
    endif()
  endforeach()
  set(${lib_out} "${lib_sources}" PARENT_SCOPE)
  set(${test_out} "${test_sources}" PARENT_SCOPE)
endfunction()

# pk_library(<name> SOURCES ... TESTS ... [DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
# The library (an interface library when it has no sources yet) and its test
# executable <name>_tests, which also links TEST_DEPS.
function(pk_library name)
  cmake_parse_arguments(PK "" "" "SOURCES;TESTS;DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  if(PK_SOURCES)
    add_library(${name} STATIC ${PK_SOURCES})
    pk_apply_flags(${name})
    target_link_libraries(${name} PUBLIC ${PK_DEPS} PRIVATE ${PK_PRIVATE_DEPS})
    if(PK_UNITY_BUILD)
      pk_unity(${name} BATCH ${PK_UNITY_LIBRARY_BATCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${PK_DEPS})
  endif()

  if(PK_BUILD_TESTS AND PK_TESTS)
    add_executable(${name}_tests ${PK_TESTS})
    pk_apply_flags(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${PK_TEST_DEPS} pk_test_main GTest::gmock)
    pk_use_test_paths(${name}_tests)
    if(PK_UNITY_BUILD)
      pk_unity(${name}_tests BATCH ${PK_UNITY_TEST_BATCH})
    endif()
    # A module whose tests play whole sessions gives them a cost
    # (PK_TEST_COST_<name>), so that a run starts them before the short ones.
    set(properties LABELS ${name})
    if(DEFINED PK_TEST_COST_${name})
      list(APPEND properties COST ${PK_TEST_COST_${name}})
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
endfunction()

function(pk_module name)
  cmake_parse_arguments(PK "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT PK_DIR)
    set(PK_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  else()
    get_filename_component(PK_DIR "${PK_DIR}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  endif()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${PK_DIR}/*.cpp")
  _pk_split_sources(all_sources lib_sources test_sources)
  pk_library(${name} SOURCES ${lib_sources} TESTS ${test_sources} DEPS ${PK_DEPS} PRIVATE_DEPS ${PK_PRIVATE_DEPS})
endfunction()

# pk_layer_modules(<top folder> [DEPS <targets>...])
#
# One library per library name in the layer table's rows below <top folder>
# (read with pk_layers_read): each .cpp goes to the row its folder belongs
# to, and a library links the libraries of the rows its rows may include
# (those of kit, engine and backends too, plus DEPS); its tests also link
# those of the rows their column names. A .cpp in a folder without a row
# stops the configuration. Adding a file needs no CMake change; adding a
# library is one row of the table.
#
# The libraries link in table order, each only to libraries of rows above
# it, so no two link each other and a linker reading each library once finds
# everything: the rows of one group build into one library, and the rows of
# one library stand together in the table (pk_layers_read checks both).
function(pk_layer_modules top)
  cmake_parse_arguments(PK "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${top}/*.cpp")
  list(SORT all_sources)
  pk_layer_rows(rows)
  set(libraries "")
  foreach(row IN LISTS rows)
    pk_layer_property(folder ${row} FOLDER)
    pk_layer_property(library ${row} LIBRARY)
    if(folder MATCHES "^${top}(/|$)")
      if(library STREQUAL "")
        message(FATAL_ERROR "Layer table: row ${folder} names no library")
      endif()
      if(NOT library IN_LIST libraries)
        list(APPEND libraries ${library})
        set(files_${library} "")
        set(rows_${library} "")
      endif()
      list(APPEND rows_${library} ${row})
    endif()
  endforeach()
  foreach(src IN LISTS all_sources)
    pk_layer_row_of_file(row "${src}")
    if(row STREQUAL "")
      message(FATAL_ERROR "${src} is in a folder that has no row in the layer table (ARCHITECTURE.md)")
    endif()
    pk_layer_property(library ${row} LIBRARY)
    list(APPEND files_${library} "${PROJECT_SOURCE_DIR}/${src}")
  endforeach()
  foreach(library IN LISTS libraries)
    set(deps "")
    set(test_deps "")
    foreach(row IN LISTS rows_${library})
      foreach(kind USES TESTS)
        pk_layer_property(named ${row} ${kind}_ROWS)
        foreach(other IN LISTS named)
          pk_layer_property(other_library ${other} LIBRARY)
          if(NOT other_library STREQUAL "" AND NOT other_library STREQUAL library)
            if(kind STREQUAL "USES")
              list(APPEND deps ${other_library})
            else()
              list(APPEND test_deps ${other_library})
            endif()
          endif()
        endforeach()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES deps)
    list(REMOVE_DUPLICATES test_deps)
    _pk_split_sources(files_${library} lib_sources test_sources)
    pk_library(${library} SOURCES ${lib_sources} TESTS ${test_sources} DEPS ${deps} ${PK_DEPS} TEST_DEPS ${test_deps})
  endforeach()
  set_property(GLOBAL PROPERTY PK_LAYER_LIBRARIES_${top} "${libraries}")
endfunction()

# pk_executable(<name> <source> [DEPS ...])
function(pk_executable name source)
  cmake_parse_arguments(PK "" "" "DEPS" ${ARGN})
  add_executable(${name} "${source}")
  pk_apply_flags(${name})
  target_link_libraries(${name} PRIVATE ${PK_DEPS})
endfunction()
