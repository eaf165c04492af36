# A level of the shipped order, played by name through the default session's
# flow on a new data folder: the scripted player must sink every ship with
# the level's torpedoes, the runner dismisses the win screen and the flow
# comes back to the title scene. Shipped levels are winnable as shipped.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -DLEVEL=<name> -P ShippedLevelWon.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(ShippedLevelWon.cmake)
if(NOT DEFINED LEVEL)
  message(FATAL_ERROR "ShippedLevelWon.cmake needs -DLEVEL=...")
endif()

execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --mission "${LEVEL}" --log "${WORK}/won.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/won.out" ERROR_FILE "${WORK}/won.err")
file(READ "${WORK}/won.log" won_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${LEVEL}'s run ended with status ${status}; its log:\n${won_log}")
endif()
expect_in_order(won_log
  "[Runner] The next regular mission is the level ${LEVEL}"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "[Runner] The level is being played"
  "s: shot 1, BasicTorpedo at "
  " sinks"
  "s: level won"
  "[Runner] Tapping the win screen's continue button (WinScreen/_bottomPane/Buttons/_buttonContinue)"
  "[Runner] The mission ended won"
  "s: mission won, "
  "[Flow] SceneChangedSignal: Mission -> Menu"
  "[Runner] Back at the title scene after the mission")
expect_none(won_log "s: level lost" "the scripted player wins the shipped level")
expect_none(won_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(won_log "WARN [Runner]" "the scripted player had its stick")
expect_none(won_log "Unobserved task exception" "no flow of the mission failed")
expect_none(won_log "MissionManager:" "the mission run reported no problem")

if(failures)
  list(JOIN failures "\n  " lines)
  string(REGEX MATCHALL "\\[Battle\\][^\n]*" story "${won_log}")
  list(JOIN story "\n  " story)
  message(FATAL_ERROR "${LEVEL} won:\n  ${lines}\nThe battle:\n  ${story}\nLog in ${WORK}")
endif()
message(STATUS "${LEVEL}: every ship sunk, the win screen dismissed, back at the title scene")
