# The default session on a new data folder, as `./run.sh` plays it: a cold
# start to the title scene, the battle start pressed in place of the menu's
# Play button, the first mission (the tutorial for a new player: its overlay
# walks through the first ship, the turn to the second and the zoom, which a
# torpedo at the second ship skips, and makes every hit lethal) won by the
# scripted player, who continues the tutorial's hint at the level's start by
# tapping its background and takes the ships one at a time, as the lesson
# asks, the win screen dismissed and the way back to the title
# scene, told in the log in game time; there the player opens the left
# panel's ammunition inventory (the shop button is not shown to the menu made
# for a new player) and leaves it again. A second, short run on the same
# folder finds the result saved with the player data, and a third, whole one
# visits the shop after its mission too.
#   cmake -DRUNNER=<game_runner> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n> -P DefaultSession.cmake
# FRAMES is the warm run's length: enough for the title scene, too few for
# the battle start.
include("${CMAKE_CURRENT_LIST_DIR}/RunnerLogChecks.cmake")
runner_script_start(DefaultSession.cmake)

execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --log "${WORK}/session.log"
          --ui-snapshots "${WORK}/ui"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/session.out" ERROR_FILE "${WORK}/session.err")
file(READ "${WORK}/session.log" session_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The default session ended with status ${status}; its log:\n${session_log}")
endif()
expect_in_order(session_log
  "Cold start: the data folder "
  "Reached the title scene"
  "[Runner] Tapping the menu's Play button (MenuScreen/StartMissionButton/_button)"
  "[Flow] SceneChangedSignal: Menu -> Mission"
  "[Tutorial] Funnel step section_shoot_start"
  "[Runner] The level is being played"
  "[Runner] A mission hint is shown: \"A tanker dead ahead, Captain."
  "[Runner] Tapping the hint's background to continue"
  "s: shot 1, BasicTorpedo at "
  "s: hit "
  " sinks"
  "[Tutorial] Funnel step section_shoot_finish"
  "[Tutorial] Funnel step section_scroll_start"
  "[Tutorial] Funnel step section_scroll_finish"
  "[Tutorial] Funnel step section_zoom_start"
  "s: shot 2, BasicTorpedo at "
  " sinks"
  "[Tutorial] Funnel step section_findShip_end"
  "s: level won"
  "LeagueLeaderboardView is a stand-in"
  "[Runner] Tapping the win screen's continue button (WinScreen/_bottomPane/Buttons/_buttonContinue)"
  "[Runner] The mission ended won"
  "s: mission won, "
  "[Flow] SceneChangedSignal: Mission -> Menu"
  "[Runner] Back at the title scene after the mission"
  "[Runner] The player data holds level 1, "
  "[Runner] The top pane's rank view showed the rank points: 0 -> "
  "[Runner] The left panel shows no shop button at player level 1 (the menu made it hidden at player level 0, before the mission); skipping it"
  "[Runner] Tapping the left panel's ammunition button (MenuLeftPanel/_ammoButton) at player level 1"
  "[Runner] The ammunition inventory shows its cards: HomingTorpedo "
  "[Runner] Tapping the top pane's back button ("
  "[Runner] The ammunition inventory closed: back at the main menu"
  "Session ended: ")
# A new player's inventory: every premium torpedo locked behind its rank.
if(NOT session_log MATCHES "The ammunition inventory shows its cards: HomingTorpedo[^\n;]* locked, \"Rank 2 required\"; HeavyTorpedo[^\n;]* locked")
  list(APPEND failures "session_log: the inventory's line lacks its cards' names and states")
endif()
expect(session_log "[Data] Player data loaded: start 1 of the game, level 0" "the first run starts a new player")
expect_none(session_log "Tutorial script requires 2 ships" "the tutorial level has the overlay's two ships")
# The shot names its target, bearing and range; the hit the damage and the
# health left.
if(NOT session_log MATCHES "\\[Battle\\] [0-9]+\\.[0-9][0-9] s: shot 1, BasicTorpedo at [A-Za-z0-9_]+ [0-9]+, bearing [0-9.]+, range [0-9]+ m")
  list(APPEND failures "session_log: the shot line lacks its ammunition, target, bearing or range")
endif()
if(NOT session_log MATCHES "s: hit [A-Za-z0-9_]+ [0-9]+ for [0-9]+ damage, 0 of [0-9]+ health left")
  list(APPEND failures "session_log: the hit line lacks its unit, damage or health left")
endif()
if(NOT session_log MATCHES "s: mission won, [0-9]+ torpedoes used, ships sunk: 2, rewards: [1-9][0-9]* UpgradePoints, [0-9]+ GoldHammers, [0-9]+ RankPoints")
  list(APPEND failures "session_log: the result line lacks its torpedoes, sinkings or rewards")
endif()
# The rewards are the win screen's record, and they are what the player data
# gained: a new player's balances are the mission's, and its rank points
# what the experience grew by.
string(REGEX MATCH "s: mission won, [^\n]*, rewards: ([0-9]+) UpgradePoints, ([0-9]+) GoldHammers, ([0-9]+) RankPoints\n" _ "${session_log}")
set(record_points "${CMAKE_MATCH_1}")
set(record_gold "${CMAKE_MATCH_2}")
set(record_rank "${CMAKE_MATCH_3}")
if(NOT session_log MATCHES "\\[Runner\\] The player data holds level 1, Xp ${record_rank}, UpgradePoints ${record_points}, GoldHammers ${record_gold},")
  list(APPEND failures "session_log: the win record's rewards (${record_points} UpgradePoints, ${record_gold} GoldHammers, ${record_rank} RankPoints) are not what the player data gained")
endif()
# A won mission earns its upgrade points, its bonus (none at the first port)
# and the flat 100 points of a finished mission; the closing line says what
# the experience grew by.
string(REGEX MATCH "s: mission won, [0-9]+ torpedoes used, ships sunk: [0-9]+, rewards: ([0-9]+) UpgradePoints" _ "${session_log}")
set(upgrade_points "${CMAKE_MATCH_1}")
string(REGEX MATCH "\\[Runner\\] The player data holds level 1, Xp ([0-9]+), [^\n]*; the mission earned ([0-9]+) rank points\n" _ "${session_log}")
set(xp "${CMAKE_MATCH_1}")
set(earned "${CMAKE_MATCH_2}")
if(NOT upgrade_points OR NOT earned)
  list(APPEND failures "session_log: the closing line lacks the rank points the mission earned")
else()
  math(EXPR expected "${upgrade_points} + 100")
  if(NOT earned EQUAL expected OR NOT xp EQUAL expected)
    list(APPEND failures "session_log: the mission earned ${earned} rank points (Xp ${xp}); its ${upgrade_points} upgrade points and the 100 of a finished mission make ${expected}")
  endif()
endif()
expect_none(session_log "ERROR [Runner]" "the runner's steps went as planned")
expect_none(session_log "WARN [Runner]" "the scripted player had its stick")
expect_none(session_log "Unobserved task exception" "no flow of the mission failed")
expect_none(session_log "MissionManager:" "the mission run reported no problem")

# Back at the title scene the top pane plays the mission's rank points: the
# whole UI after the gain shows the new total, the bar part filled and the
# gain label.
if(xp)
  expect(session_log "[Runner] The top pane's rank view showed the rank points: 0 -> ${xp}, rank 1 -> 1"
         "the rank view shows what the mission earned")
endif()
file(GLOB after_trees "${WORK}/ui/*-UI.txt")
if(NOT after_trees)
  list(APPEND failures "ui: no picture of the whole UI after the mission")
else()
  list(GET after_trees -1 after_tree)
  file(READ "${after_tree}" after_text)
  expect(after_text "rankStatusText \"${xp}/" "the top pane's rank view shows the new total")
  expect(after_text "_gainText \"+${xp}\"" "and the gain label the points earned")
  if(after_text MATCHES "_slider \\[Slider 0 ")
    list(APPEND failures "ui: the top pane's rank bar did not fill after the mission")
  endif()
endif()

# The default gun panel opened with the level: its fire button with its text,
# the torpedo's picture and count; the tutorial hides its switches. The
# scripted player fires by holding that button.
file(GLOB panel_trees "${WORK}/ui/*-TwoWayAmmoSwitchCombinedGunPanel.txt")
file(GLOB panel_pictures "${WORK}/ui/*-TwoWayAmmoSwitchCombinedGunPanel.png")
if(NOT panel_trees OR NOT panel_pictures)
  list(APPEND failures "ui: no picture of the default gun panel (TwoWayAmmoSwitchCombinedGunPanel)")
else()
  list(GET panel_trees 0 panel_tree)
  file(READ "${panel_tree}" panel_text)
  # Taken as it opens, maybe before the level's ammunition is counted in.
  if(NOT panel_text MATCHES "\n  FireButton [^\n]*\\[Button[^]\n]*\\]\n    FireButtonLabel \"FIRE\"")
    list(APPEND failures "ui: the default gun panel's picture lacks its fire button with its text")
  endif()
  expect(panel_text "ammoImage sprite=BasicTorpedo_Battle" "the default gun panel shows the torpedo's picture")
  expect(panel_text "ammoCountTmp" "and its count")
  expect_none(panel_text "AmmoSwitchButton" "the tutorial hides the switches")
endif()
expect(session_log
  "[Runner] The scripted player fires by holding the fire button at [UIFrame]/PanelLayer/TwoWayAmmoSwitchCombinedGunPanel(Clone)/FireButton"
  "the scripted player fires through the default gun panel")

# What the first run saved is what the next start loads.
string(REGEX MATCH "The player data holds level 1, Xp [0-9]+, ([^\n(]+) \\(before" _ "${session_log}")
set(saved "${CMAKE_MATCH_1}")
execute_process(
  COMMAND "${RUNNER}" --frames ${FRAMES} --seed 7 --data-dir "${data}" --assets "${ASSETS}" --log "${WORK}/warm.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/warm.out" ERROR_FILE "${WORK}/warm.err")
file(READ "${WORK}/warm.log" warm_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The warm start ended with status ${status}; its log:\n${warm_log}")
endif()
expect(warm_log "[Data] Player data loaded: start 2 of the game, level 1" "the won mission raised the player's level")
if(NOT saved OR NOT warm_log MATCHES "\\[Data\\] Balances: ${saved}\n")
  list(APPEND failures "warm_log: the balances after the mission ('${saved}') must be the ones the next start loads")
endif()

# The next whole session on the folder: the menu is made for a player past
# the tutorial, so after its mission the player opens the shop from the
# left panel, reads its sections, and leaves by the top pane's back button.
execute_process(
  COMMAND "${RUNNER}" --seed 7 --data-dir "${data}" --assets "${ASSETS}" --log "${WORK}/next.log"
  RESULT_VARIABLE status OUTPUT_FILE "${WORK}/next.out" ERROR_FILE "${WORK}/next.err")
file(READ "${WORK}/next.log" next_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The next session ended with status ${status}; its log:\n${next_log}")
endif()
expect_in_order(next_log
  "[Data] Player data loaded: start 3 of the game, level 1"
  "[Runner] Tapping the menu's Play button"
  "[Runner] Back at the title scene after the mission"
  "[Runner] Tapping the left panel's shop button (MenuLeftPanel/_shopButton) at player level "
  "[Runner] The shop shows its sections: "
  "[Runner] Tapping the top pane's back button ("
  "[Runner] The shop closed: back at the main menu"
  "[Runner] Tapping the left panel's ammunition button (MenuLeftPanel/_ammoButton)"
  "[Runner] The ammunition inventory shows its cards: "
  "[Runner] The ammunition inventory closed: back at the main menu"
  "Session ended: ")
# The shop's own row as shipped, each section with its cards counted.
if(NOT next_log MATCHES "The shop shows its sections: [^\n]*Currency \\([1-9][0-9]* cards\\)")
  list(APPEND failures "next_log: the shop's line lacks its currency section and its cards")
endif()
expect_none(next_log "ERROR [Runner]" "the runner's visit of the menu went as planned")

if(failures)
  list(JOIN failures "\n  " lines)
  message(FATAL_ERROR "Default session:\n  ${lines}\nLogs in ${WORK}")
endif()
message(STATUS "Default session: cold start, the tutorial won, back at the title scene, the result saved, the menu's shop and inventory visited")
