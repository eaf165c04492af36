# Two default sessions of one seed, each on a new data folder at the same
# place, must write the same log line by line; only the wall time of the
# closing summary and the trusted clock's time that the infinite offer's
# calendar check names may differ.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -P SameSeedTwice.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(SameSeedTwice.cmake)

function(play name)
  file(REMOVE_RECURSE "${data}")
  execute_process(
    COMMAND "${RUNNER}" --seed 11 --data-dir "${data}" --assets "${ASSETS}" --log "${WORK}/${name}.log"
    RESULT_VARIABLE status OUTPUT_FILE "${WORK}/${name}.out" ERROR_FILE "${WORK}/${name}.err")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${name} run ended with status ${status}; see ${WORK}/${name}.log")
  endif()
  file(STRINGS "${WORK}/${name}.log" lines)
  list(TRANSFORM lines REPLACE ", [0-9.]+ wall seconds$" ", (wall time) wall seconds")
  list(TRANSFORM lines REPLACE "Current time [0-9]+/[0-9]+/[0-9]+ [0-9]+:[0-9]+:[0-9]+\\. "
                               "Current time (trusted time). ")
  set(${name}_lines "${lines}" PARENT_SCOPE)
endfunction()

play(first)
play(second)
list(LENGTH first_lines first_count)
list(LENGTH second_lines second_count)
if(first_count LESS 50)
  message(FATAL_ERROR "The first run wrote only ${first_count} lines; see ${WORK}/first.log")
endif()
set(story "${first_lines}")
string(FIND "${story}" "[Battle] " at)
if(at EQUAL -1)
  message(FATAL_ERROR "The first run tells no battle; see ${WORK}/first.log")
endif()
math(EXPR last "${first_count} - 1")
foreach(i RANGE ${last})
  if(i GREATER_EQUAL second_count)
    message(FATAL_ERROR "The second run ends after ${second_count} lines; the first goes on with:\n  ${line}")
  endif()
  list(GET first_lines ${i} line)
  list(GET second_lines ${i} other)
  if(NOT line STREQUAL other)
    math(EXPR number "${i} + 1")
    message(FATAL_ERROR "Line ${number} differs:\n  first:  ${line}\n  second: ${other}\nLogs in ${WORK}")
  endif()
endforeach()
if(NOT first_count EQUAL second_count)
  message(FATAL_ERROR "The second run writes ${second_count} lines, the first ${first_count}")
endif()
message(STATUS "Same seed twice: ${first_count} lines alike")
