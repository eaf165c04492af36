cmake_minimum_required(VERSION 3.25)
# Runs the include check (CheckLayers.cmake) on small trees: a clean one that
# passes, and copies of it that each break one rule and must fail naming the
# file and the rule.
#   cmake -DWORK=<scratch folder> -P CheckLayers_test.cmake
if(NOT DEFINED WORK)
  message(FATAL_ERROR "CheckLayers_test.cmake needs -DWORK=<folder>")
endif()
set(checker "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")
set(failures "")

set(table [=[
# Fixture

<!-- layer table -->
| folder | library | group | may include | tests may also include | never |
| --- | --- | --- | --- | --- | --- |
| `kit/core` | kit | | | | |
| `game/core/util` | game_core | framework | `framework`, `kit` | | |
| `game/core/ui` | game_core | framework | `framework`, `kit` | | |
| `game/**/types` | game_types | vocabulary | `vocabulary`, `framework` | | |
| `game/data` | game_data | | `vocabulary` | `game/battle/flow` | |
| `game/core/flow` | game_core_flow | | `game/data` | | |
| `game/battle/flow` | game_battle_flow | | `game/core/flow` | | |
| `game/battle/units` | game_battle_units | | `game/battle/flow` | | `game/core/ui` |
| `game/menus` | game_menus | | `game/battle/units` | | |
<!-- end of layer table -->
]=])

# The clean tree: every include follows the table.
set(clean_files
  "kit/core/Log.h|"
  "game/core/util/Text.h|kit/core/Log.h"
  "game/core/ui/Screen.h|game/core/util/Text.h"
  "game/core/flow/Flow.h|game/core/ui/Screen.h"
  "game/core/flow/Flow.cpp|game/core/flow/Flow.h,game/data/Store.h,game/battle/flow/types/LevelType.h"
  "game/data/Store.h|game/battle/flow/types/LevelType.h"
  "game/data/Store_test.cpp|game/data/Store.h,game/battle/flow/Mission.h"
  "game/battle/flow/types/LevelType.h|game/core/ui/Screen.h"
  "game/battle/flow/Mission.h|game/battle/flow/types/LevelType.h,game/core/flow/Flow.h"
  "game/battle/units/Unit.h|game/battle/flow/Mission.h,kit/core/Log.h"
  "game/menus/Menu.h|game/battle/units/Unit.h,game/core/ui/Screen.h"
)

function(write_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/ARCHITECTURE.md" "${table}")
  foreach(entry IN LISTS clean_files)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(LENGTH parts count)
    set(text "#pragma once\n\n")
    if(count GREATER 1)
      list(GET parts 1 includes)
      string(REPLACE "," ";" includes "${includes}")
      foreach(header IN LISTS includes)
        string(APPEND text "#include \"${header}\"\n")
      endforeach()
    endif()
    file(WRITE "${root}/${path}" "${text}")
  endforeach()
endfunction()

# Checks the tree at root; expect PASS or FAIL, and every regex in the output.
function(check name root expect)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${checker}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(expect STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: the check failed on a tree that follows the table:\n${text}")
  elseif(expect STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: the check passed a tree that breaks the table:\n${text}")
  endif()
  foreach(pattern IN LISTS ARGN)
    if(NOT text MATCHES "${pattern}")
      list(APPEND failures "${name}: the output does not say '${pattern}':\n${text}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# One broken copy: append a line to a file (creating it) and check.
function(broken name path line)
  set(root "${WORK}/${name}")
  write_tree("${root}")
  file(APPEND "${root}/${path}" "${line}\n")
  check(${name} "${root}" FAIL ${ARGN})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

write_tree("${WORK}/clean")
check(clean "${WORK}/clean" PASS "Layer check: [0-9]+ includes follow the layer table")

broken(upward game/core/flow/Flow.cpp "#include \"game/menus/Menu.h\""
       "game/core/flow/Flow.cpp: includes \"game/menus/Menu.h\", but game/core/flow may not include game/menus"
       "Layer check: 1 include")
broken(test_only_include game/data/Store.h "#include \"game/battle/flow/Mission.h\""
       "game/data/Store.h: includes \"game/battle/flow/Mission.h\", but game/data may not include game/battle/flow")
broken(never game/battle/units/Unit.h "#include \"game/core/ui/Screen.h\""
       "game/battle/units/Unit.h: includes \"game/core/ui/Screen.h\", but game/battle/units never includes game/core/ui")
broken(types_above_foundation game/battle/flow/types/LevelType.h "#include \"game/battle/flow/Mission.h\""
       "types/LevelType.h: includes \"game/battle/flow/Mission.h\", but game/[*][*]/types may not include game/battle/flow")
# The vocabulary sits below the data: a types file names no storage.
broken(vocabulary_into_data game/battle/flow/types/LevelType.h "#include \"game/data/Store.h\""
       "types/LevelType.h: includes \"game/data/Store.h\", but game/[*][*]/types may not include game/data")
# The foundation's early rows include none of its later ones: the framework
# no vocabulary, no data and no flow.
broken(framework_into_vocabulary game/core/ui/Screen.h "#include \"game/battle/flow/types/LevelType.h\""
       "game/core/ui/Screen.h: includes \"game/battle/flow/types/LevelType.h\", but game/core/ui may not include game/[*][*]/types")
broken(framework_into_flow game/core/util/Text.h "#include \"game/core/flow/Flow.h\""
       "game/core/util/Text.h: includes \"game/core/flow/Flow.h\", but game/core/util may not include game/core/flow")
broken(data_into_flow game/data/Store.h "#include \"game/core/flow/Flow.h\""
       "game/data/Store.h: includes \"game/core/flow/Flow.h\", but game/data may not include game/core/flow")
broken(no_row game/extra/Loose.h "#include \"kit/core/Log.h\""
       "game/extra/Loose.h: its folder has no row in the layer table")
broken(stale_path game/menus/Menu.h "#include \"game/menus/popups/Gone.h\""
       "game/menus/Menu.h: includes \"game/menus/popups/Gone.h\", which does not exist")
# A test helper in a testing/ folder is test code: it may include what its
# row's tests may, and no more.
broken(testing_helper_beyond_the_tests game/battle/units/testing/UnitRig.h "#include \"game/menus/Menu.h\""
       "game/battle/units/testing/UnitRig.h: includes \"game/menus/Menu.h\", but game/battle/units may not include game/menus")
set(root "${WORK}/testing_helper")
write_tree("${root}")
file(WRITE "${root}/game/data/testing/StoreRig.h" "#pragma once\n\n#include \"game/battle/flow/Mission.h\"\n")
check(testing_helper "${root}" PASS "Layer check: [0-9]+ includes follow the layer table")

# A table that breaks its own order is refused before any file is read.
function(broken_table name from to)
  set(root "${WORK}/${name}")
  write_tree("${root}")
  file(READ "${root}/ARCHITECTURE.md" text)
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE "${root}/ARCHITECTURE.md" "${text}")
  check(${name} "${root}" FAIL ${ARGN})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

broken_table(group_in_two_libraries "| `game/core/ui` | game_core | framework |" "| `game/core/ui` | game_core_ui | framework |"
             "group framework builds into game_core and game_core_ui")
broken_table(library_apart "| `game/battle/flow` | game_battle_flow |" "| `game/battle/flow` | game_data |"
             "the rows of game_data do not stand together")

# A table whose row names a row below it is refused before any file is read.
set(root "${WORK}/cycle")
write_tree("${root}")
file(READ "${root}/ARCHITECTURE.md" text)
string(REPLACE "| `game/battle/flow` | game_battle_flow | | `game/core/flow` |"
               "| `game/battle/flow` | game_battle_flow | | `game/core/flow`, `game/menus` |" text "${text}")
file(WRITE "${root}/ARCHITECTURE.md" "${text}")
check(cycle "${root}" FAIL "row game/battle/flow may include game/menus, which is listed")

if(failures)
  list(JOIN failures "\n\n" report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "The layer check passes the clean tree and catches each broken one")
