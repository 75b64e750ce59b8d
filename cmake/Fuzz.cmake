# The fuzzing build (PELVARN_FUZZ=ON, with clang): the readers of outside input and their
# libFuzzer harnesses, built with AddressSanitizer and UndefinedBehaviorSanitizer. It builds
# only what the harnesses need; the program and its tests come from the ordinary builds.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzzing build needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-sanitize=float-divide-by-zero,integer-divide-by-zero -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

foreach(dir platform/text platform/ini platform/sys platform/vcl platform/richdoc app/core vuzarod/drawing vuzarod/parts
            vuzarod/engines vandril tests/fuzz)
  add_subdirectory(${dir})
endforeach()
