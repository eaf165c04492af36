# A bonus level played by name (or, for a kind without a file, by the
# configuration's forced entry of that kind) through the default session's
# flow on a new data folder: it plays by its kind's rules, the scripted
# player plays it to its win, the runner dismisses the win screen and the
# flow comes back to the title scene. A bonus mission comes only to a
# player some way into the game (the shipped one is forced at player level
# 5, when the machine gun has come), so the run plays as a veteran.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -DLEVEL=<name> -P BonusLevelWon.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(BonusLevelWon.cmake)
if(NOT DEFINED LEVEL)
  message(FATAL_ERROR "BonusLevelWon.cmake needs -DLEVEL=...")
endif()

execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --mission "${LEVEL}" --veteran
          --log "${WORK}/won.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/won.out" ERROR_FILE "${WORK}/won.err")
file(READ "${WORK}/won.log" won_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${LEVEL}'s run ended with status ${status}; its log:\n${won_log}")
endif()

# What each kind's run must tell besides the win: its rules at work.
if(LEVEL STREQUAL "BonusLevel_1")
  set(kind LegacyPlaneHunt)
  set(told "rounds of 7.62x51mmShell at Plane1 " "s: plane down: Plane1 1" "s: plane down: Plane1 2"
           "s: plane down: Plane1 3")
elseif(LEVEL STREQUAL "BonusCargoLevel_1")
  set(kind CargoShipHunt)
  set(told "s: shot 15, ")
elseif(LEVEL STREQUAL "BonusParatrooperLevel_1")
  set(kind ParatrooperHunt)
  # The machine gun is aimed at the paratroopers on their way down too.
  set(told "s: guns: BraunM2 is the current gun" " rounds of 7.62x51mmShell at Paratrooper "
           "s: plane down: PlaneParatrooper")
elseif(LEVEL STREQUAL "TimeLimitedPlaneHunt")
  set(kind TimeLimitedPlaneHunt)
  set(told "s: guns: BraunM2 is the current gun")
else()
  message(FATAL_ERROR "BonusLevelWon.cmake knows no bonus level ${LEVEL}")
endif()
if(LEVEL STREQUAL "TimeLimitedPlaneHunt")
  set(named "[Runner] The next regular mission is the bonus kind ${LEVEL}")
  set(kind_line "[Runner] ${LEVEL} plays the level the configuration forces at player level 5")
else()
  set(named "[Runner] The next regular mission is the level ${LEVEL}")
  set(kind_line "[Runner] ${LEVEL} plays as a bonus level of the kind ${kind}")
endif()
expect_in_order(won_log
  "${named}"
  "[Runner] The player data is a veteran's"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "${kind_line}"
  "[Runner] The level is being played"
  "s: level won"
  "[Runner] Tapping the win screen's continue button (WinScreen/_bottomPane/Buttons/_buttonContinue)"
  "[Runner] The mission ended won"
  "[Flow] SceneChangedSignal: Mission -> "
  "[Runner] Back at the title scene after the mission")
foreach(line IN LISTS told)
  expect(won_log "${line}" "the kind's rules at work")
endforeach()
expect_none(won_log "s: level lost" "the scripted player wins the bonus level")
expect_none(won_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(won_log "WARN [Runner]" "the scripted player had its stick and its fire button")
expect_none(won_log "Unobserved task exception" "no flow of the mission failed")
expect_none(won_log "MissionManager:" "the mission run reported no problem")

if(failures)
  list(JOIN failures "\n  " lines)
  string(REGEX MATCHALL "\\[Battle\\][^\n]*" story "${won_log}")
  list(JOIN story "\n  " story)
  message(FATAL_ERROR "${LEVEL} won:\n  ${lines}\nThe battle:\n  ${story}\nLog in ${WORK}")
endif()
message(STATUS "${LEVEL}: played as ${kind} and won, the win screen dismissed, back at the title scene")
