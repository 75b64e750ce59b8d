# Adds each listed subdirectory that has a CMakeLists.txt, so parts of the tree can grow independently.
function(pelvarn_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# pelvarn_add_gtest(<name> SOURCES ... LIBS ... [ENV VAR=VALUE ...] [PROPERTIES NAME VALUE ...])
# One GoogleTest executable; every TEST becomes a CTest case. Qt runs off screen in tests, and
# tests write their outputs under the build tree (PELVARN_TEST_OUTPUT). PROPERTIES are further
# CTest properties of every case (tests that start their own X server take RESOURCE_LOCK xserver,
# so that two servers never race for one display).
function(pelvarn_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_compile_definitions(${name} PRIVATE
    PELVARN_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests"
    PELVARN_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    PELVARN_PROGRAM_DIR="${PELVARN_PROGRAM_DIR}"
    PELVARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${T_ENV}"
               TIMEOUT 300 ${T_PROPERTIES})
endfunction()

# pelvarn_copy_to_program_folder(<target> <subfolder> <files...>)
# A target (built with `all`) that copies resource files into <program folder>/<subfolder>/, where the
# program looks for them, whenever a source changes.
function(pelvarn_copy_to_program_folder target subfolder)
  set(copied "")
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME)
    set(destination ${PELVARN_PROGRAM_DIR}/${subfolder}/${name})
    add_custom_command(
      OUTPUT ${destination}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELVARN_PROGRAM_DIR}/${subfolder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${destination}
      DEPENDS ${source}
      COMMENT "Copying ${name} into the program folder's ${subfolder}/"
      VERBATIM)
    list(APPEND copied ${destination})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copied})
endfunction()
