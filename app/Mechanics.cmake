# The battle's mechanics used by the scripted player through a player's
# inputs: a veteran's player data (the guns and the premium torpedoes), the
# features the shipped remote settings keep off switched on through the A/B
# layer by a settings file, and a shipped level with aircraft and ships.
# Each use must be one line of the battle story.
# A second run switches the load-out and the booster choice on as well, and
# through the content server's ability configuration the skip-bombing planes
# in place of the air support booster's strike (on Level_16, under water, the
# planes cannot come; Level_13's convoy lane still has ships when they are ready).
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -DSETTINGS=<file> -DLEVEL=<name>
#         -DBOOSTER_SETTINGS=<file> -DBOOSTER_LEVEL=<name> -DCONTENT=<dir> -P Mechanics.cmake
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(Mechanics.cmake)
foreach(var SETTINGS LEVEL BOOSTER_SETTINGS BOOSTER_LEVEL CONTENT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Mechanics.cmake needs -D${var}=...")
  endif()
endforeach()

function(play name settings level)
  execute_process(
    COMMAND "${RUNNER}" --seed 7 --data-dir "${data}/${name}" --assets "${ASSETS}" --mission "${level}" --veteran
            --remote-settings "${settings}" --content-folder "${CONTENT}" --log "${WORK}/${name}.log"
    RESULT_VARIABLE status OUTPUT_FILE "${WORK}/${name}.out" ERROR_FILE "${WORK}/${name}.err")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${name} run ended with status ${status}; see ${WORK}/${name}.log")
  endif()
  file(READ "${WORK}/${name}.log" text)
  set(${name} "${text}" PARENT_SCOPE)
endfunction()

# The weapons: the level's planes and ships, every torpedo the veteran owns.
play(log "${SETTINGS}" "${LEVEL}")
expect(log "[Runner] The player data is a veteran's" "the player data is a veteran's")
expect(log "s: guns: BraunM2 is the current gun" "the machine gun is up while the planes fly")
expect(log " rounds of 7.62x51mmShell at Plane1 " "the machine gun fires bursts at the planes")
expect(log "s: plane down: Plane1 " "a plane is shot down")
expect(log "[Runner] The scripted player switches from BraunM2 to TorpedoLauncher" "the gun switch is asked for")
expect(log "s: guns: TorpedoLauncher is the current gun (was BraunM2)" "the launcher comes back for the ships")
expect(log "s: ammunition: HomingTorpedo loaded" "the ammunition switch loads a homing torpedo")
foreach(torpedo HomingTorpedo HeavyTorpedo DoubleTorpedo TripleTorpedo GuidedTorpedo)
  expect(log ", ${torpedo} at " "the ammunition switch loads a ${torpedo} and it is fired")
endforeach()
expect(log "s: guidance: steering the guided shot onto " "the guided shot is steered with the stick")
expect(log "s: the player's vehicle hit by Plane1 " "the planes' attacks are told, by the plane")
expect(log "[Runner] The scripted player taps the Diving ability's button" "the dive's button is tapped")
expect(log "s: ability used: Diving" "the boat dives (the vehicle's attribute the A/B layer gives)")
expect(log "s: level won" "the level is won with all of it")
expect_none(log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(log "Unobserved task exception" "no flow of the mission failed")

# The load-out and the booster choice the live settings switch on, answered
# before the level.
play(boosters "${BOOSTER_SETTINGS}" "${BOOSTER_LEVEL}")
expect_in_order(boosters "[Runner] The load-out: tapping the free load-out" "[Load Out] One of the processes was completed"
                "[Runner] The booster choice: tapping " "[Runner] The level is being played")
expect(boosters "[Runner] The booster choice: AirSupport taken" "the slot's button buys the planes' booster with the veteran's points")
expect_in_order(boosters "[Runner] The scripted player taps the SkipBombPlanes ability's button"
                "[Runner] The scripted player picks " "[Runner] The scripted player sends the skip-bombing planes at "
                "s: ability used: SkipBombPlanes")
# The strikes on the ship in the abilities' sight and the charm wave, which
# the same content brings with the vehicle attributes of the settings file.
foreach(ability Charm Ram RocketBarrage Zeppelin)
  expect_in_order(boosters "[Runner] The scripted player taps the ${ability} ability's button"
                  "s: ability used: ${ability}")
endforeach()
expect(boosters "s: level won" "the level is won with the booster")
expect_none(boosters "ERROR [Runner]" "the runner's steps went as planned")

if(failures)
  list(JOIN failures "\n  " lines)
  string(REGEX MATCHALL "\\[Battle\\][^\n]*" story "${log}")
  list(JOIN story "\n  " story)
  message(FATAL_ERROR "Mechanics:\n  ${lines}\nThe battle:\n  ${story}\nLog in ${WORK}")
endif()
message(STATUS "Every mechanic used and told")
