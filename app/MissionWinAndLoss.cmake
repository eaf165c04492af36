# Plays two missions on one new data folder: the first run presses the battle
# start at the title scene and wins its mission (the runner destroys the
# enemies one by one), the second, a level further on, loses its mission (the
# runner's shots hit nothing until the torpedoes run out) and leaves from the
# loss screen. Both must come back to the title scene; each log is checked.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -P MissionWinAndLoss.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(MissionWinAndLoss.cmake)

function(play name outcome)
  execute_process(
    COMMAND "${RUNNER}" --frames ${FRAMES} --seed 7 --data-dir "${data}" --assets "${ASSETS}"
            --play-mission ${outcome} --log "${WORK}/${name}.log"
    RESULT_VARIABLE status
    OUTPUT_FILE "${WORK}/${name}.out"
    ERROR_FILE "${WORK}/${name}.err")
  if(NOT status EQUAL 0)
    file(READ "${WORK}/${name}.log" log)
    message(FATAL_ERROR "The ${name} run ended with status ${status}; its log:\n${log}")
  endif()
  file(READ "${WORK}/${name}.log" log)
  set(${name}_log "${log}" PARENT_SCOPE)
endfunction()

# The lines of one mission, in the order they must come.
macro(expect_in_order name)
  set(from 0)
  foreach(text ${ARGN})
    string(SUBSTRING "${${name}}" ${from} -1 rest)
    string(FIND "${rest}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: \"${text}\" missing or out of order")
      break()
    endif()
    math(EXPR from "${from} + ${at} + 1")
  endforeach()
endmacro()

play(win win)
expect_in_order(win_log
  "Reached the title scene"
  "[Runner] Pressing the battle start in place of the menu's Play button"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "[Runner] The level is being played"
  "[Runner] Destroying "
  "IWinScreen is a stand-in"
  "[Runner] Dismissing the win screen"
  "[Runner] The mission ended won"
  "[Flow] SceneChangedSignal: Mission -> Menu"
  "[Runner] Back at the title scene after the mission")
expect(win_log "[Data] Player data loaded: start 1 of the game, level 0" "the first run starts a new player")
expect_none(win_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(win_log "Unobserved task exception" "no flow of the mission failed")
expect_none(win_log "MissionManager:" "the mission run reported no problem")

play(loss lose)
expect(loss_log "[Data] Player data loaded: start 2 of the game, level 1" "the won mission raised the player's level")
expect_in_order(loss_log
  "[Runner] Pressing the battle start in place of the menu's Play button"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "PlayerAmmunitionManager: the level starts with "
  "[Runner] Firing a shot that hits nothing"
  "ILoseScreen is a stand-in"
  "[Runner] Leaving the mission from the loss screen"
  "[Runner] The mission ended without a win"
  "[Flow] SceneChangedSignal: Mission -> Menu"
  "[Runner] Back at the title scene after the mission")
expect_none(loss_log "PlayerAmmunitionManager: the level starts with 2147483647" "the second mission counts its torpedoes")
expect_none(loss_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(loss_log "Unobserved task exception" "no flow of the mission failed")
expect_none(loss_log "MissionManager:" "the mission run reported no problem")

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Mission win and loss:\n  ${lines}\nLogs in ${WORK}")
endif()
message(STATUS "Mission win and loss: both missions ended as asked, back at the title scene")
