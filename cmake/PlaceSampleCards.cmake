# Puts the sample card folder beside the program folder, but only when
# there is none yet: a user's own cards are never overwritten.
if(EXISTS ${DST})
  return()
endif()
get_filename_component(parent ${DST} DIRECTORY)
if(EXISTS ${SRC})
  file(COPY ${SRC} DESTINATION ${parent})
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
  file(MAKE_DIRECTORY "${DST}/${folder}")
endforeach()
