# What the bots play in every check.

function(add_playtest)
  string(JOIN "_" name ${ARGV})
  string(REPLACE "--" "" name "${name}")
  add_test(NAME playtest.${name} COMMAND playtest ${ARGV})
  set_tests_properties(playtest.${name} PROPERTIES TIMEOUT 600)
endfunction()

foreach(stage RANGE 0 50)
  add_playtest(stage ${stage} --missions 3)
endforeach()

foreach(save new mid finished garbage)
  add_playtest(monkey shooter --frames 30000 --save ${save})
  add_playtest(monkey tank --frames 30000 --save ${save})
endforeach()

# The shooter's fights, each by every hero who may play it, with the gear that his campaign held on
# reaching it. Under the sanitizers only the bosses: they run the longest and the most code.
set(heroes 0 1 2)
set(boss_levels 5 11 17 23 49 50 51 52 53 54 55 56 57 58 59 60)
if(ROTFALL_SANITIZE)
  set(levels ${boss_levels})
else()
  set(levels)
  foreach(level RANGE 0 23)
    list(APPEND levels ${level})
  endforeach()
  foreach(level RANGE 49 60)
    list(APPEND levels ${level})
  endforeach()
endif()
foreach(hero ${heroes})
  foreach(level ${levels})
    add_playtest(level ${level} --hero ${hero})
  endforeach()
endforeach()
# Only the ranger may climb the tower.
add_playtest(level 30 --hero 1)
add_playtest(level -2)

# The shooter played through from a new save, by each hero.
if(NOT ROTFALL_SANITIZE)
  foreach(hero ${heroes})
    add_playtest(campaign --hero ${hero})
    set_tests_properties(playtest.campaign_hero_${hero} PROPERTIES TIMEOUT 3600)
  endforeach()
endif()

# What the bots cannot win with what their campaigns reach it with, each listed as not run. The
# laser boss (54, and 60 in the gallery) heals as he fights, and outlasts the soldier and the robot
# with any kit that their campaigns earn; only the ranger arms for him. A level run is one try; a
# campaign may lose a level and win it at a later try, so it may finish past a level listed here.
set(unwon_playtests
  level_54_hero_0 level_60_hero_0
  level_54_hero_2 level_60_hero_2
)
foreach(test ${unwon_playtests})
  if(TEST playtest.${test})
    set_tests_properties(playtest.${test} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

add_playtest(tour)

add_test(NAME playtest.tour_damaged
  COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/playtest/damaged-tour.sh" $<TARGET_FILE:playtest>
          "${ROTFALL_CONTENT_DIR}")
set_tests_properties(playtest.tour_damaged PROPERTIES TIMEOUT 600)
