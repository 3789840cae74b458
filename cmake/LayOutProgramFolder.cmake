# Copies the asset folders into the program folder. Only our own assets
# live under assets/; the tools/ folder with the scripts that made them
# stays behind.
foreach(dir Sound Icons Button Bitmap Hilfe)
  file(MAKE_DIRECTORY ${DST}/${dir})
  if(EXISTS ${SRC}/${dir})
    file(COPY ${SRC}/${dir}/ DESTINATION ${DST}/${dir})
  endif()
endforeach()
file(MAKE_DIRECTORY ${DST}/Icons/Cursor)
