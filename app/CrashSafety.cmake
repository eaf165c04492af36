# A session with a mission, killed at its changes to the disk: every change
# of the save after the mission and every STRIDE-th one before it. After
# each kill the next start must find the player's data as it was before the
# session or as the session left it, never a mix of the two (the rewards
# without the counted mission, say), and no temporary file of the killed
# writes may be left once it has started.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -DSTRIDE=<n> -P CrashSafety.cmake
# FRAMES is the length of the start that reads the state back. The runner
# stops itself before its n-th change (PK_STOP_AT_FILE_CHANGE, through
# engine::Files), so every kill lands on the same change of the same
# session: the session is played at a fixed frame time and waits for the
# loopback game server between frames.
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(CrashSafety.cmake)
if(NOT DEFINED STRIDE)
  set(STRIDE 3)
endif()
# The runner's own status for a stop (engine::Files::FaultExitStatus).
set(stopped_status 75)

# run_runner(<name> <folder> [ENV <VAR=value>...] [ARGS <runner argument>...])
function(run_runner name folder)
  cmake_parse_arguments(RUN "" "" "ENV;ARGS" ${ARGN})
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${RUN_ENV} "${RUNNER}" --seed 7 --data-dir "${folder}" --assets "${ASSETS}"
            --log "${WORK}/${name}.log" ${RUN_ARGS}
    RESULT_VARIABLE status OUTPUT_FILE "${WORK}/${name}.out" ERROR_FILE "${WORK}/${name}.err")
  set(status "${status}" PARENT_SCOPE)
endfunction()

# The player's data as a start loads it: level and balances.
function(loaded_state name folder)
  run_runner(${name} "${folder}" ARGS --frames ${FRAMES})
  file(READ "${WORK}/${name}.log" log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The start '${name}' ended with status ${status}; its log:\n${log}")
  endif()
  string(REGEX MATCH "Player data loaded: start [0-9]+ of the game, (level [0-9]+)" _ "${log}")
  set(level "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\\[Data\\] Balances: ([^\n]+)" _ "${log}")
  set(balances "${CMAKE_MATCH_1}")
  if(NOT level OR NOT balances)
    message(FATAL_ERROR "The start '${name}' did not say what it loaded; its log:\n${log}")
  endif()
  set(state "${level}, ${balances}" PARENT_SCOPE)
  set(log "${log}" PARENT_SCOPE)
endfunction()

# The folder before the session: a new player at the title scene.
set(base "${WORK}/base")
run_runner(base "${base}" ARGS --frames ${FRAMES})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The first start ended with status ${status}")
endif()
file(COPY "${base}/" DESTINATION "${WORK}/before")
loaded_state(before "${WORK}/before")
set(before "${state}")

# The session itself, every change to the disk traced.
file(COPY "${base}/" DESTINATION "${WORK}/traced")
run_runner(traced "${WORK}/traced" ENV PK_TRACE_FILE_CHANGES=1)
file(READ "${WORK}/traced.log" traced_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The traced session ended with status ${status}; its log:\n${traced_log}")
endif()
expect(traced_log "[Runner] The mission ended won" "the session's mission is won")
loaded_state(after "${WORK}/traced")
set(after "${state}")
if(before STREQUAL after)
  message(FATAL_ERROR "The session changed nothing the next start loads: '${before}'")
endif()

# The changes, and the first one after the mission's end: the save that
# carries its result.
string(REGEX MATCHALL "\\[[0-9]+\\] INFO \\[FileFault\\] change [0-9]+:" changes "${traced_log}")
string(REGEX MATCH "\\[([0-9]+)\\] INFO \\[Runner\\] The mission ended" _ "${traced_log}")
set(ended_frame "${CMAKE_MATCH_1}")
set(points "")
set(post_mission 0)
foreach(change ${changes})
  string(REGEX MATCH "^\\[([0-9]+)\\] INFO \\[FileFault\\] change ([0-9]+):" _ "${change}")
  set(frame "${CMAKE_MATCH_1}")
  set(number "${CMAKE_MATCH_2}")
  math(EXPR offset "${number} % ${STRIDE}")
  if(frame GREATER_EQUAL ended_frame)
    list(APPEND points ${number})
    math(EXPR post_mission "${post_mission} + 1")
  elseif(offset EQUAL 1 OR STRIDE EQUAL 1)
    list(APPEND points ${number})
  endif()
endforeach()
list(LENGTH changes total)
if(post_mission LESS 3)
  message(FATAL_ERROR "The save after the mission made ${post_mission} changes to the disk; the trace:\n${traced_log}")
endif()

foreach(point ${points})
  set(folder "${WORK}/killed_${point}")
  file(COPY "${base}/" DESTINATION "${folder}")
  run_runner(killed_${point} "${folder}" ENV PK_STOP_AT_FILE_CHANGE=${point})
  if(NOT status EQUAL stopped_status)
    list(APPEND failures "change ${point}: the run was not stopped there (status ${status})")
    continue()
  endif()
  loaded_state(next_${point} "${folder}")
  if(NOT state STREQUAL before AND NOT state STREQUAL after)
    list(APPEND failures "change ${point}: the next start loaded '${state}', neither before the session ('${before}') nor after it ('${after}')")
  endif()
  file(GLOB_RECURSE left "${folder}/*.tmp")
  if(left)
    list(APPEND failures "change ${point}: temporary files left after the next start: ${left}")
  endif()
  expect_none(log "Unobserved task exception" "change ${point}: the next start ran clean")
  file(REMOVE_RECURSE "${folder}")
endforeach()

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Crash safety:\n  ${lines}\nLogs in ${WORK}")
endif()
list(LENGTH points killed)
message(STATUS "Crash safety: ${killed} of the session's ${total} changes killed (${post_mission} of them the save after the mission); every next start loaded '${before}' or '${after}'")
