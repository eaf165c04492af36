# A mission built to be lost, played through the same flow as the default
# session: `--mission Level_9001` from the test levels (thirteen ships,
# twelve torpedoes, one
# torpedo sinks one ship) on a new data folder; the scripted player fires
# every torpedo, the level is lost when they run out, the runner aborts from
# the loss screen and the flow comes back to the title scene with nothing
# won.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DLEVELS=<dir> -DWORK=<dir> -DFRAMES=<n> -P MissionLost.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(MissionLost.cmake)
if(NOT DEFINED LEVELS)
  message(FATAL_ERROR "MissionLost.cmake needs -DLEVELS=...")
endif()

execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --levels "${LEVELS}" --mission Level_9001 --log "${WORK}/lost.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/lost.out" ERROR_FILE "${WORK}/lost.err")
file(READ "${WORK}/lost.log" lost_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The lost mission's run ended with status ${status}; its log:\n${lost_log}")
endif()
expect_in_order(lost_log
  "[Runner] The next regular mission is the level Level_9001"
  "Reached the title scene"
  "[Runner] Tapping the menu's Play button (MenuScreen/StartMissionButton/_button)"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "[Runner] The level is being played"
  "s: shot 1, BasicTorpedo at "
  "s: shot 12, BasicTorpedo at "
  "s: level lost (TorpedoFinished)"
  "[Runner] Tapping the loss screen's give-up button (LoseScreen/egpGiveUpButton)"
  "[Runner] The mission ended without a win"
  "s: mission lost, 12 torpedoes used, "
  "[Flow] SceneChangedSignal: Mission -> Menu"
  "[Runner] Back at the title scene after the mission"
  "[Runner] The player data holds level 0, Xp 0, UpgradePoints 0, GoldHammers 0")
expect(lost_log "; the mission earned 0 rank points" "a lost mission earns no rank points")
# The loss screen's record: every ship left counts as sunk with a precision
# hit, next to the ships sunk, at the shipped 100 points a ship and 10 a
# precision hit, no torpedo left; 1.8 gold hammers a point, cut and rounded
# up to tens; the 100 rank points of a finished level.
string(REGEX MATCH "s: mission lost, 12 torpedoes used, ships sunk: ([0-9]+), no rewards \\(a win would have paid ([0-9]+) UpgradePoints, ([0-9]+) GoldHammers, ([0-9]+) RankPoints\\)" _ "${lost_log}")
if(NOT CMAKE_MATCH_0)
  list(APPEND failures "lost_log: the result line does not tell what the lost level would have paid")
else()
  math(EXPR points "10 * (13 - ${CMAKE_MATCH_1}) + 100 * 13")
  math(EXPR gold "(${points} * 18 / 10 + 9) / 10 * 10")
  math(EXPR rank "${points} + 100")
  if(NOT CMAKE_MATCH_2 EQUAL points OR NOT CMAKE_MATCH_3 EQUAL gold OR NOT CMAKE_MATCH_4 EQUAL rank)
    list(APPEND failures "lost_log: with ${CMAKE_MATCH_1} ships sunk a win would have paid ${points} UpgradePoints, ${gold} GoldHammers, ${rank} RankPoints, not ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
  endif()
endif()
expect_none(lost_log "s: shot 13," "twelve torpedoes, no more")
expect_none(lost_log "s: level won" "thirteen ships cannot all be sunk")
expect_none(lost_log "ILoseScreen is a stand-in" "the loss screen is the game's own")
expect_none(lost_log "LoseScreen:" "the loss screen found its configuration and its offers")
expect_none(lost_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(lost_log "Unobserved task exception" "no flow of the mission failed")
expect_none(lost_log "MissionManager:" "the mission run reported no problem")

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Mission lost:\n  ${lines}\nLog in ${WORK}")
endif()
message(STATUS "Mission lost: the torpedoes ran out, the loss screen was left, back at the title scene")
