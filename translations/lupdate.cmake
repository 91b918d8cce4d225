# lupdate over the game's texts, in one of two modes:
#
#   MODE=update  brings every catalogue in translations/ up to date with the
#                sources: new texts come in unfinished, texts gone from the
#                sources go out (lupdate carries a changed text's old
#                translation over to the new text, still unfinished).
#   MODE=check   does the same to a copy in WORK_DIR and fails when a copy
#                holds an unfinished message or one whose text has left the
#                sources, or when lupdate warns: a text that changes in the
#                sources needs its translation in the same change.
#
# cmake -DMODE=... -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository>
#       [-DWORK_DIR=<folder for the copies>] -P lupdate.cmake

# Every user-visible text lives in the window code and the browser page. The catalogues keep no
# line numbers, so an edit elsewhere in a file leaves them unchanged.
set(options -locations none -source-language nl -I ${SOURCE_DIR}/src)
set(sources ${SOURCE_DIR}/src/ui ${SOURCE_DIR}/src/web/page/zandvonk-words.js)
file(GLOB catalogues ${SOURCE_DIR}/translations/*.ts)

if(MODE STREQUAL "update")
  foreach(ts ${catalogues})
    execute_process(COMMAND ${LUPDATE} ${options} -no-obsolete ${sources} -ts ${ts}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "lupdate failed on ${ts}")
    endif()
  endforeach()
  return()
endif()

if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE must be update or check")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}:\n${out}${err}")
  if(NOT status EQUAL 0)
    string(APPEND faults "${name}: lupdate failed\n")
  endif()
  # lupdate's progress goes to standard error too; its warnings name a file.
  string(REGEX MATCHALL "[^\n]*:[0-9]+: [^\n]*" warnings "${err}")
  foreach(warning ${warnings})
    string(APPEND faults "${name}: lupdate warns: ${warning}\n")
  endforeach()
  # Each message's source and the type of its translation, if any.
  file(READ ${copy} catalogue)
  # CMake lists split at semicolons except inside brackets, and the texts
  # have both: they are kept out of the way until a text is shown.
  string(REPLACE "&apos;" "'" catalogue "${catalogue}")
  string(REPLACE "&quot;" "\"" catalogue "${catalogue}")
  string(REPLACE "&amp;" "&" catalogue "${catalogue}")
  string(REPLACE ";" "<semicolon/>" catalogue "${catalogue}")
  string(REPLACE "[" "<open/>" catalogue "${catalogue}")
  string(REPLACE "]" "<close/>" catalogue "${catalogue}")
  string(REPLACE "</message>" "</message>;" messages "${catalogue}")
  foreach(message ${messages})
    if(message MATCHES "<translation type=\"(unfinished|obsolete|vanished)\"")
      set(type ${CMAKE_MATCH_1})
      string(REGEX MATCH "<source>(.*)</source>" _ "${message}")
      string(REGEX REPLACE "\n.*" " ..." first_line "${CMAKE_MATCH_1}")
      string(REPLACE "<semicolon/>" ";" first_line "${first_line}")
      string(REPLACE "<open/>" "[" first_line "${first_line}")
      string(REPLACE "<close/>" "]" first_line "${first_line}")
      if(type STREQUAL "unfinished")
        string(APPEND faults "${name}: not translated: ${first_line}\n")
      else()
        string(APPEND faults "${name}: no longer in the sources: ${first_line}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}Bring the catalogues up to date with "
          "`cmake --build --preset default --target zandvonk_lupdate`, then translate "
          "the unfinished messages in translations/ (see the README).")
endif()
