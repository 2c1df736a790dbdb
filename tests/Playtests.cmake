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

foreach(level RANGE 0 23)
  add_playtest(level ${level})
endforeach()
foreach(level RANGE 49 60)
  add_playtest(level ${level})
endforeach()
add_playtest(level 30)
add_playtest(level -2)
foreach(level RANGE 0 4)
  add_playtest(level ${level} --hero 1)
  add_playtest(level ${level} --hero 2)
endforeach()
# The robot's fist and short guns meet the bosses at close quarters.
foreach(level 17 23 57 58)
  add_playtest(level ${level} --hero 2)
endforeach()

add_playtest(tour)
