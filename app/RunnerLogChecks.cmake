# The common start and the log checks of the runner's CTest scripts.
#   runner_script_start(<script>)           the definitions every script needs,
#                                           a new ${WORK} with its ${data} folder
# Each check appends a line to the caller's `failures` list when a run's text
# lacks (or has) a line.
#   expect(<variable> <text> <what>)        the text must be in ${<variable>}
#   expect_none(<variable> <text> <what>)   it must not
#   expect_in_order(<variable> <text>...)   the texts, each after the one before
macro(expect name text what)
  string(FIND "${${name}}" "${text}" at)
  if(at EQUAL -1)
    list(APPEND failures "${name}: ${what} (no \"${text}\")")
  endif()
endmacro()

macro(expect_none name text what)
  string(FIND "${${name}}" "${text}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "${name}: ${what} (found \"${text}\")")
  endif()
endmacro()

macro(runner_script_start script)
  foreach(var RUNNER ASSETS WORK FRAMES)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${script} needs -D${var}=...")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  set(data "${WORK}/data")
  set(failures "")
endmacro()

macro(expect_in_order name)
  set(from 0)
  foreach(text ${ARGN})
    string(SUBSTRING "${${name}}" ${from} -1 rest)
    string(FIND "${rest}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: \"${text}\" missing or out of order")
      break()
    endif()
    math(EXPR from "${from} + ${at} + 1")
  endforeach()
endmacro()
