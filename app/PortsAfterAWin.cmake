# A veteran's session on a new data folder: the mission won at player level
# 20 brings the player to level 21, where the win screen's continue leads to
# the ports. The flow opens the port screen over the meta scene, whose
# diorama is shown on it: the screen tells the first port's name and price,
# and the UI dump tells the diorama, its buildings and its camera.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -P PortsAfterAWin.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(PortsAfterAWin.cmake)

execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --veteran --dump-ui
          --log "${WORK}/ports.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/ports.out" ERROR_FILE "${WORK}/ports.err")
file(READ "${WORK}/ports.log" ports_log)
file(READ "${WORK}/ports.out" ports_out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the veteran's session ended with status ${status}; its log:\n${ports_log}")
endif()

expect_in_order(ports_log
  "[Runner] The player data is a veteran's"
  "[Runner] The mission ended won"
  "[Flow] SceneChangedSignal: Mission -> Meta"
  "ScreenFlowHandler.OnSceneChanged: Mission -> Meta"
  "[Runner] At the ports after the mission: the win screen's continue led there")
expect_in_order(ports_out
  "MetaCanvas"
  "PassiveIncomeStorageWidget"
  "MetaScreen(Clone) [NavChild Opened]"
  "_portName \"PORT 1\""
  "_buildButton [Button]"
  "_priceText \"1,000\""
  "Meta scene: diorama Diorama_")
expect(ports_out "buildings built, the next at 0%, camera MetaCamV2" "the first port's diorama is shown, nothing built yet")
expect_none(ports_log "DioramaManager:" "the diorama found its ports and its camera")
expect_none(ports_log "No coin doober" "the port screen has its coins")
expect_none(ports_log "Unobserved task exception" "no flow failed")
expect_none(ports_log "ERROR [Runner]" "the runner's steps went as planned")

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Ports after a win:\n  ${lines}\nLog in ${WORK}")
endif()
message(STATUS "The veteran's win led to the ports: the port screen over the first port's diorama")
