# Stroke fonts of the drawings, made at build time from the Hershey font data of the system
# (Debian package hershey-fonts-data) into the program folder: bin/Fonts/txt.cv_fonte and
# bin/Fonts/romans.cv_fonte.

set(PELVARN_HERSHEY_FONTS_DIR /usr/share/hershey-fonts
    CACHE PATH "Folder of the Hershey font data (.jhf) from which the stroke fonts are made")

add_executable(pelvarn_hershey_cvfonte ${CMAKE_CURRENT_LIST_DIR}/HersheyParaCvFonte.cpp)
set_target_properties(pelvarn_hershey_cvfonte PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/build-tools)

set(PELVARN_STROKE_FONT_FILES)

# One font file: its name, the Hershey file of its letters and the one of its symbols.
function(pelvarn_stroke_font name letters symbols)
  set(letters ${PELVARN_HERSHEY_FONTS_DIR}/${letters})
  set(symbols ${PELVARN_HERSHEY_FONTS_DIR}/${symbols})
  if(NOT EXISTS ${letters} OR NOT EXISTS ${symbols})
    message(WARNING "Hershey font data missing (${letters}): the stroke font '${name}' of the "
                    "drawings is not made and their texts will not show. "
                    "Install the package hershey-fonts-data.")
    return()
  endif()
  set(output ${PELVARN_PROGRAM_DIR}/Fonts/${name}.cv_fonte)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELVARN_PROGRAM_DIR}/Fonts
    COMMAND pelvarn_hershey_cvfonte ${output} ${letters} ${symbols}
    DEPENDS pelvarn_hershey_cvfonte ${letters} ${symbols}
    COMMENT "Stroke font ${name}.cv_fonte"
    VERBATIM)
  set(PELVARN_STROKE_FONT_FILES ${PELVARN_STROKE_FONT_FILES} ${output} PARENT_SCOPE)
endfunction()

pelvarn_stroke_font(txt futural.jhf rowmans.jhf)
pelvarn_stroke_font(romans rowmans.jhf rowmans.jhf)

add_custom_target(pelvarn_stroke_fonts ALL DEPENDS ${PELVARN_STROKE_FONT_FILES})
