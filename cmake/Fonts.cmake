foreach(font Manrope-Medium Manrope-Bold Comfortaa-Bold MaterialIcons-Regular)
    find_file(TESSARUNE_FONT_${font} ${font}.ttf REQUIRED
        PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES manrope comfortaa material-design-icons-iconfont)
    configure_file(${TESSARUNE_FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font}.ttf COPYONLY)
endforeach()
