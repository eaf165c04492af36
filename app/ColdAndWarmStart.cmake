# Plays the game twice on one new data folder, a cold start and then a warm
# start, and checks each run's log for the lines that show how it started.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -P ColdAndWarmStart.cmake
# The runner steps fixed frames and waits for the loopback game server between
# them, so both runs see the same frames whatever the machine's speed.
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(ColdAndWarmStart.cmake)

function(play name)
  execute_process(
    COMMAND "${RUNNER}" --frames ${FRAMES} --seed 7 --data-dir "${data}" --assets "${ASSETS}" --dump-ui
            --log "${WORK}/${name}.log"
    RESULT_VARIABLE status
    OUTPUT_FILE "${WORK}/${name}.out"
    ERROR_FILE "${WORK}/${name}.err")
  if(NOT status EQUAL 0)
    file(READ "${WORK}/${name}.err" err)
    message(FATAL_ERROR "The ${name} run ended with status ${status}:\n${err}")
  endif()
  file(READ "${WORK}/${name}.log" log)
  set(${name}_log "${log}" PARENT_SCOPE)
  file(READ "${WORK}/${name}.out" out)
  set(${name}_out "${out}" PARENT_SCOPE)
endfunction()

play(cold)
expect(cold_log "Cold start: the data folder" "the first run starts from an empty folder")
expect(cold_log "Embedded game server on a loopback port" "the game server runs in the process")
expect(cold_log "Embedded live-ops service on a loopback port" "the live-ops service runs in the process")
expect_none(cold_log "127.0.0.1" "no line names an embedded service's port")
expect(cold_log "[Startup] Project: all start-up finished" "every start-up source finished")
expect(cold_log "[Cloud] Signed in to the game server: an account new to this data folder" "the cloud save signed in")
expect(cold_log "[Quality] Level Default applied, frame-rate target 60" "the quality level was applied once the configuration was ready")
expect(cold_log "[Loader] Progress 0.50" "the loader's bar reached the configuration's cap")
expect(cold_log "[Loader] Progress 1.00" "the loader's bar filled")
expect(cold_log "[Flow] SceneChangedSignal: Loader -> " "the game flow announced the scene change")
expect(cold_log "Reached the title scene" "the loader handed over to the title scene")
expect(cold_log "[Camera] Level_0: active camera VIISubmarine_MainCam" "the title scene films through the vehicle's main camera")
expect(cold_log "[Menu] Vehicle on show: VIISubmarine" "the menu scene shows the selected vehicle's model")
expect(cold_log "Session ended: ${FRAMES} frames" "the run ends after its frames")
expect(cold_out "UI tree at exit:" "the UI tree is printed at exit")
expect_none(cold_log "Unobserved task exception in \"LoadingController" "the loader's sequence ran to its end")

play(warm)
expect(warm_log "Warm start: the data folder" "the second run finds the first run's folder")
expect(warm_log "game_server.sqlite" "the game server's data was kept")
expect(warm_log "the device id for the game server is kept" "the device id was kept")
expect(warm_log "Warm start: device copy of the player data found: " "the first run saved the player data on the device")
expect(warm_log "[Cloud] Signed in to the game server: the same account as the last run on this data folder"
       "the warm start must sign in to the first run's account")
expect(warm_log "[Quality] Level Default applied, frame-rate target 60" "the warm start applies the stored level")
expect(warm_log "Reached the title scene" "the warm start reaches the title scene too")
string(REGEX MATCH "\\[Data\\] Player data loaded: start ([0-9]+) of the game" _ "${cold_log}")
set(cold_start "${CMAKE_MATCH_1}")
string(REGEX MATCH "\\[Data\\] Player data loaded: start ([0-9]+) of the game" _ "${warm_log}")
set(warm_start "${CMAKE_MATCH_1}")
if(NOT cold_start STREQUAL "1")
  list(APPEND failures "cold_log: the cold start must count as the player's first start of the game (got '${cold_start}')")
else()
  math(EXPR next_start "${cold_start} + 1")
  if(NOT warm_start STREQUAL "${next_start}")
    list(APPEND failures "warm_log: the warm start must count one more start than the cold one ('${cold_start}' then '${warm_start}')")
  endif()
endif()
string(REGEX MATCH "\\[Data\\] Balances: ([^\n]+)" _ "${cold_log}")
set(cold_balances "${CMAKE_MATCH_1}")
string(REGEX MATCH "\\[Data\\] Balances: ([^\n]+)" _ "${warm_log}")
set(warm_balances "${CMAKE_MATCH_1}")
if(NOT cold_balances MATCHES "^UpgradePoints [0-9]+, GoldHammers [0-9]+, Zeradov [0-9]+, MapFuel [0-9]+, Key [0-9]+$")
  list(APPEND failures "cold_log: the balances are logged once the player data has loaded (got '${cold_balances}')")
else()
  # The cold start is a new player's first: once its data has loaded it is
  # given its one skipit, which the warm start finds saved.
  string(REGEX MATCH "Zeradov ([0-9]+)" _ "${cold_balances}")
  math(EXPR gifted "${CMAKE_MATCH_1} + 1")
  string(REGEX REPLACE "Zeradov [0-9]+" "Zeradov ${gifted}" cold_saved "${cold_balances}")
  if(NOT warm_balances STREQUAL cold_saved)
    list(APPEND failures "warm_log: the warm start must load the balances the cold start saved ('${cold_saved}' then '${warm_balances}')")
  endif()
endif()
expect_none(warm_log "Unobserved task exception in \"LoadingController" "the loader's sequence ran to its end")

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Cold and warm start:\n  ${lines}\nLogs in ${WORK}")
endif()
message(STATUS "Cold and warm start: both runs reached the title scene")
