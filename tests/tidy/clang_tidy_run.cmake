# Runs clang-tidy over the sources of src/, tools/ and bench/ in
# compile_commands.json (the tests' GoogleTest macros would double the time
# for little). A full run takes a minute or more, so after a clean run a
# source is checked again only when it, one of the project's headers it
# includes (from the compiler's dependency file of its object) or
# .clang-tidy changed since then.
# Arguments: SOURCE_DIR, BUILD_DIR, RUN_CLANG_TIDY, JOBS.
set(stamp ${BUILD_DIR}/clang-tidy-clean.stamp)
# Taken at the start, so that a file changed during the run is checked again.
file(TOUCH ${stamp}.new)

set(all FALSE)
if(NOT EXISTS ${stamp} OR ${SOURCE_DIR}/.clang-tidy IS_NEWER_THAN ${stamp})
  set(all TRUE)
endif()

# Whether the source, or a project file its object depends on, is newer.
function(changed_since_stamp directory command file result)
  set(${result} TRUE PARENT_SCOPE)
  if(all OR ${file} IS_NEWER_THAN ${stamp})
    return()
  endif()
  if(NOT command MATCHES " -o ([^ ]+)")
    return()
  endif()
  set(depfile ${directory}/${CMAKE_MATCH_1}.d)
  if(NOT EXISTS ${depfile})
    return()
  endif()
  file(READ ${depfile} depends)
  string(REGEX MATCHALL "${SOURCE_DIR}/[^ \\\n]+" depends "${depends}")
  foreach(depend ${depends})
    if(${depend} IS_NEWER_THAN ${stamp})
      return()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

file(READ ${BUILD_DIR}/compile_commands.json database)
string(JSON entries LENGTH "${database}")
math(EXPR last "${entries} - 1")
set(changed)
foreach(i RANGE ${last})
  string(JSON file GET "${database}" ${i} file)
  if(NOT file MATCHES "^${SOURCE_DIR}/(src|tools|bench)/.*\\.cpp$")
    continue()
  endif()
  string(JSON directory GET "${database}" ${i} directory)
  string(JSON command GET "${database}" ${i} command)
  changed_since_stamp(${directory} "${command}" ${file} check)
  if(check)
    list(APPEND changed ${file})
  endif()
endforeach()
list(REMOVE_DUPLICATES changed)
list(LENGTH changed count)
if(count EQUAL 0)
  message(STATUS "clang-tidy: nothing changed since the last clean run")
  file(REMOVE ${stamp}.new)
  return()
endif()
message(STATUS "clang-tidy: ${count} sources")

# run-clang-tidy takes regular expressions on the paths.
set(patterns)
foreach(file ${changed})
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern ${file})
  list(APPEND patterns "^${pattern}$")
endforeach()
execute_process(COMMAND ${RUN_CLANG_TIDY} -p ${BUILD_DIR} -j ${JOBS} -quiet ${patterns}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-tidy found something:\n${output}\n${errors}")
endif()
file(RENAME ${stamp}.new ${stamp})
message(STATUS "clang-tidy: clean")
