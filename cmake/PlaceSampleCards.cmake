# Puts the sample card folder (SRC) in place as the card folder DST, but
# only when there is none yet: a user's own cards are never overwritten,
# not a single file of them. The sample is copied into a folder of its own
# first and renamed into place when whole, so a copy cut short leaves no
# half card folder that later runs would take for the user's.
if(EXISTS "${DST}")
  return()
endif()
set(neu "${DST}.neu")
file(REMOVE_RECURSE "${neu}")
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${neu}")
endif()
# The material folders and the data folder, also where the sample has no
# card in them yet.
foreach(folder
    "Daten"
    "M 00 Spiele ohne Namen" "M 01 Luftballons" "M 02 TT-Bälle+Tennisbälle"
    "M 03 Zeitungen" "M 04 Bierdeckel" "M 05 Würfel" "M 06 Kerzen+Streichhölzer"
    "M 07 Korken" "M 08 Knöpfe" "M 09 Murmeln" "M 10 Steine" "M 11 Stifte+Papier"
    "M 12 Zahlen+Buchstaben" "M 13 Stühle+Tische" "M 14 sonstiges Material"
    "M 15 ohne besonderes Material")
  file(MAKE_DIRECTORY "${neu}/${folder}")
endforeach()
file(RENAME "${neu}" "${DST}")
