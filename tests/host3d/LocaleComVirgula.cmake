# bin/host3d under a locale whose decimal point is a comma (cmake -P): the records it writes back
# must be those of the C locale. -DPASTA=<a folder of the case's own> -DARGUMENTOS=<the arguments of
# EscolhaRoteirizada.cmake, separated by |>. The locale pt_BR.UTF-8 is compiled into PASTA (LOCPATH),
# so that the case does not depend on the locales the machine has installed.
file(REMOVE_RECURSE ${PASTA}/locale)
file(MAKE_DIRECTORY ${PASTA}/locale)
execute_process(COMMAND localedef -i pt_BR -f UTF-8 ${PASTA}/locale/pt_BR.UTF-8 RESULT_VARIABLE codigo
                OUTPUT_QUIET ERROR_VARIABLE erros)
if(NOT EXISTS ${PASTA}/locale/pt_BR.UTF-8)
  message(FATAL_ERROR "cannot make the locale pt_BR.UTF-8 (${codigo}): ${erros}")
endif()
string(REPLACE "|" ";" argumentos "${ARGUMENTOS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${PASTA}/locale LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8
                        ${CMAKE_COMMAND} ${argumentos}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "${saida}\n${erros}")
endif()
