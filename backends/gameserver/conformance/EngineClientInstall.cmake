# Installs the open game-server engine's published JavaScript client, pinned,
# from the npm registry into FOLDER (once: a folder that has it is kept).
#   cmake -DFOLDER=<dir> -DVERSION=<x.y.z> -P EngineClientInstall.cmake
# Install scripts are not run: the package is only read and called.
foreach(var FOLDER VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EngineClientInstall.cmake needs -D${var}=...")
  endif()
endforeach()
set(manifest "${FOLDER}/node_modules/@heroiclabs/nakama-js/package.json")
if(EXISTS "${manifest}")
  file(READ "${manifest}" text)
  string(JSON installed GET "${text}" version)
  if(installed STREQUAL VERSION)
    message(STATUS "The engine's client ${VERSION} is installed in ${FOLDER}")
    return()
  endif()
endif()
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is needed to install the engine's client (setup.sh installs it)")
endif()
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(
  COMMAND "${NPM}" install --prefix "${FOLDER}" --no-save --ignore-scripts --no-audit --no-fund --loglevel=error
          "@heroiclabs/nakama-js@${VERSION}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${manifest}")
  message(FATAL_ERROR "npm could not install @heroiclabs/nakama-js@${VERSION} (status ${status})")
endif()
