# Installs the build into a scratch folder: the DLL must arrive, and each header must compile on its own there.
set(prefix ${BUILD}/installation-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB headers ${prefix}/include/hostapi/*.h)
if(NOT EXISTS ${prefix}/bin/${DLL} OR NOT headers)
    message(FATAL_ERROR "The DLL or the headers were not installed")
endif()

foreach(header IN LISTS headers)
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I${prefix}/include
                -include ${header} -xc++ /dev/null
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
