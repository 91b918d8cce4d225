# Makes a store file with zandvonk-boards and plays its boards with
# zandvonk-solve: the form of the three lines, a placement searched without
# guessing that plays to a win, the search keeping a first placement that
# needs no guess as it is, and the refusals.
# Called as: cmake -DBOARDS=... -DSOLVE=... -DWORK_DIR=... -P solve_tool_run.cmake
set(store ${WORK_DIR}/solve_tool_store.cfg)
file(REMOVE ${store})
execute_process(COMMAND ${BOARDS} --seed 2007 --store ${store}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-boards exited with ${rc}")
endif()

# Runs the tool and splits its three lines into <prefix>_mines, _verdict and
# _rounds, checking their form.
function(solve prefix)
  execute_process(COMMAND ${SOLVE} --store ${store} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zandvonk-solve ${ARGN} exited with ${rc}")
  endif()
  if(NOT out MATCHES "^([01]+)\nzonder gokken: (ja|nee)\nrondes: ([0-9]+)\n$")
    message(FATAL_ERROR "zandvonk-solve ${ARGN} printed:\n${out}")
  endif()
  set(mines ${CMAKE_MATCH_1})
  set(verdict ${CMAKE_MATCH_2})
  set(rounds ${CMAKE_MATCH_3})
  string(LENGTH "${mines}" cells)
  string(REGEX REPLACE "0" "" ones "${mines}")
  string(LENGTH "${ones}" mined)
  if(NOT cells EQUAL 42 OR NOT mined EQUAL 10)
    message(FATAL_ERROR "zandvonk-solve ${ARGN}: ${mined} mines on ${cells} cells: ${mines}")
  endif()
  set(${prefix}_mines ${mines} PARENT_SCOPE)
  set(${prefix}_verdict ${verdict} PARENT_SCOPE)
  set(${prefix}_rounds ${rounds} PARENT_SCOPE)
endfunction()

foreach(slot 1 2 3)
  # Without guessing the game is won.
  solve(searched --slot ${slot} --mines-seed 11 --without-guessing)
  if(NOT searched_verdict STREQUAL "ja")
    message(FATAL_ERROR "slot ${slot}: a searched placement is not without guessing")
  endif()
  # Plain placements: most need a guess. A first one that needs none is the
  # one the search keeps.
  set(seen_ja FALSE)
  set(seen_nee FALSE)
  foreach(seed RANGE 1 200)
    solve(plain --slot ${slot} --mines-seed ${seed})
    if(plain_verdict STREQUAL "nee")
      set(seen_nee TRUE)
    elseif(NOT seen_ja)
      set(seen_ja TRUE)
      solve(kept --slot ${slot} --mines-seed ${seed} --without-guessing)
      if(NOT kept_mines STREQUAL plain_mines OR NOT kept_rounds STREQUAL plain_rounds)
        message(FATAL_ERROR "slot ${slot}, seed ${seed}: the search did not keep its first "
                            "placement, which needs no guess")
      endif()
    endif()
    if(seen_ja AND seen_nee)
      break()
    endif()
  endforeach()
  if(NOT seen_ja OR NOT seen_nee)
    message(FATAL_ERROR "slot ${slot}: 200 seeds gave no placement with and one without a guess")
  endif()
endforeach()

execute_process(COMMAND ${SOLVE} --store ${store} --slot 4
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--slot 4 gave exit code ${rc}, expected 2")
endif()
execute_process(COMMAND ${SOLVE} --slot 1 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "no --store gave exit code ${rc}, expected 2")
endif()
execute_process(COMMAND ${SOLVE} --store ${WORK_DIR}/no_such_store.cfg --slot 1
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a missing store gave exit code ${rc}, expected 1")
endif()
