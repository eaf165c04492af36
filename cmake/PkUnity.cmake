# pk_unity(<target> BATCH <n> [MAX_LINES <m>])
#
# Compiles a target's .cpp files a few at a time, each batch as one unity file
# that includes them: most of a file's compile time is the headers and
# templates it shares with its neighbours, and a batch parses and instantiates
# them once. Files of MAX_LINES lines or more (when given) and files marked
# SKIP_UNITY_BUILD_INCLUSION compile alone.
#
# CMake's own UNITY_BUILD writes the checkout's absolute paths into its unity
# files, so a compiler cache shared by several checkouts never serves them;
# these name their files from the repository root (found through the include
# path every target has), and a checkout elsewhere compiles the same text.
#
# Batches follow the sorted file list and close at a folder's end once they
# are half full, so a file added to one folder moves the batches of that
# folder, not of the whole target. The files of one batch share a translation
# unit: their file-local names must differ (ARCHITECTURE.md, "Adding a module
# or a test"), which is why every test file keeps its own in a namespace named
# after it.
function(pk_unity target)
  cmake_parse_arguments(PK "" "BATCH;MAX_LINES" "" ${ARGN})
  if(NOT PK_BATCH OR PK_BATCH LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pk_unity/${target}")

  set(candidates "")
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${source_dir}")
    get_source_file_property(skip "${path}" SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    if(rel MATCHES "^\\.\\./")
      continue()
    endif()
    if(PK_MAX_LINES)
      file(STRINGS "${path}" lines)
      list(LENGTH lines count)
      if(NOT count LESS PK_MAX_LINES)
        continue()
      endif()
    endif()
    list(APPEND candidates "${rel}")
  endforeach()
  list(SORT candidates)

  math(EXPR half "(${PK_BATCH} + 1) / 2")
  set(batches 0)
  set(current "")
  set(current_folder "")
  set(batch_files "")
  foreach(rel IN LISTS candidates)
    get_filename_component(folder "${rel}" DIRECTORY)
    list(LENGTH current count)
    if(count GREATER 0 AND NOT folder STREQUAL current_folder AND NOT count LESS half)
      set(batch_${batches} "${current}")
      math(EXPR batches "${batches} + 1")
      set(current "")
    endif()
    list(APPEND current "${rel}")
    set(current_folder "${folder}")
    list(LENGTH current count)
    if(NOT count LESS PK_BATCH)
      set(batch_${batches} "${current}")
      math(EXPR batches "${batches} + 1")
      set(current "")
    endif()
  endforeach()
  list(LENGTH current count)
  if(count GREATER 0)
    set(batch_${batches} "${current}")
    math(EXPR batches "${batches} + 1")
  endif()

  set(written "")
  set(index 0)
  while(index LESS batches)
    list(LENGTH batch_${index} count)
    if(count GREATER 1)
      list(GET batch_${index} 0 first)
      get_filename_component(first_dir "${first}" DIRECTORY)
      string(MAKE_C_IDENTIFIER "${first_dir}" slug)
      set(unity "${out_dir}/${slug}_${index}.cpp")
      set(content "// Made by the build (cmake/PkUnity.cmake): these files compile as one.\n")
      foreach(rel IN LISTS batch_${index})
        string(APPEND content "#include \"${rel}\"\n")
        set_source_files_properties("${PROJECT_SOURCE_DIR}/${rel}" PROPERTIES HEADER_FILE_ONLY ON)
      endforeach()
      # Written only when it changes, so a configure rebuilds nothing.
      if(EXISTS "${unity}")
        file(READ "${unity}" old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL content)
        file(WRITE "${unity}" "${content}")
      endif()
      list(APPEND written "${unity}")
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  if(written)
    target_sources(${target} PRIVATE ${written})
    # A unity file takes each source it includes for a header, and g++ then
    # reports a type of that source that uses one of its file-local types (a
    # coroutine's frame holding a lambda) as a type without linkage.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  # Unity files of batches that are gone (a file moved or removed) would stay
  # behind in the folder; they are no target's sources, so they only cost disk.
  file(GLOB stale "${out_dir}/*.cpp")
  foreach(file IN LISTS stale)
    if(NOT file IN_LIST written)
      file(REMOVE "${file}")
    endif()
  endforeach()
endfunction()
