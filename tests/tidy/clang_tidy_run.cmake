# Runs clang-tidy over the project's sources in compile_commands.json. A full
# run takes minutes, so after a clean run only the sources changed since then
# are checked again; a changed header or .clang-tidy checks everything.
# Arguments: SOURCE_DIR, BUILD_DIR, RUN_CLANG_TIDY, JOBS.
set(stamp ${BUILD_DIR}/clang-tidy-clean.stamp)

file(READ ${BUILD_DIR}/compile_commands.json database)
string(JSON entries LENGTH "${database}")
math(EXPR last "${entries} - 1")
set(sources)
foreach(i RANGE ${last})
  string(JSON file GET "${database}" ${i} file)
  if(file MATCHES "^${SOURCE_DIR}/(src|tools|bench|tests)/.*\\.cpp$")
    list(APPEND sources ${file})
  endif()
endforeach()
list(REMOVE_DUPLICATES sources)

set(everything TRUE)
if(EXISTS ${stamp})
  set(everything FALSE)
  file(GLOB_RECURSE headers ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/*.h
       ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/tests/*.h)
  foreach(file ${headers} ${SOURCE_DIR}/.clang-tidy)
    if(${file} IS_NEWER_THAN ${stamp})
      set(everything TRUE)
    endif()
  endforeach()
endif()

set(changed)
foreach(file ${sources})
  if(everything OR ${file} IS_NEWER_THAN ${stamp})
    list(APPEND changed ${file})
  endif()
endforeach()
list(LENGTH changed count)
if(count EQUAL 0)
  message(STATUS "clang-tidy: no source changed since the last clean run")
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
file(TOUCH ${stamp})
message(STATUS "clang-tidy: clean")
