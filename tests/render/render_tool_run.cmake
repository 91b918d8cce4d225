# Makes a store file with zandvonk-boards and draws two of its boards with
# zandvonk-render, covered, opened and won; then checks the refusals.
# Called as: cmake -DBOARDS=... -DRENDER=... -DWORK_DIR=... -P render_tool_run.cmake
set(store ${WORK_DIR}/render_tool_store.cfg)
set(covered ${WORK_DIR}/render_tool_covered.png)
set(opened ${WORK_DIR}/render_tool_opened.png)
set(won ${WORK_DIR}/render_tool_won.png)
file(REMOVE ${store} ${covered} ${opened} ${won})
execute_process(COMMAND ${BOARDS} --seed 2007 --store ${store}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-boards exited with ${rc}")
endif()

execute_process(COMMAND ${RENDER} --store ${store} --slot 1 --out ${covered}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-render (covered) exited with ${rc}")
endif()
execute_process(COMMAND ${RENDER} --store ${store} --slot 3 --out ${opened} --open all
                        --mines-seed 5
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-render (opened) exited with ${rc}")
endif()
# The same mines won: flags where the opened picture shows plain cells, the
# won face and other counters, so another picture.
execute_process(COMMAND ${RENDER} --store ${store} --slot 3 --out ${won} --open won
                        --mines-seed 5 --clock 47
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-render (won) exited with ${rc}")
endif()
file(SHA256 ${opened} opened_hash)
file(SHA256 ${won} won_hash)
if(opened_hash STREQUAL won_hash)
  message(FATAL_ERROR "the won picture is the opened one")
endif()
foreach(png ${covered} ${opened} ${won})
  file(READ ${png} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${png} is not a PNG (starts with ${signature})")
  endif()
  # Width and height from the IHDR chunk: 589 x 433.
  file(READ ${png} size OFFSET 16 LIMIT 8 HEX)
  if(NOT size STREQUAL "0000024d000001b1")
    message(FATAL_ERROR "${png} has size bytes ${size}, expected 589 x 433")
  endif()
endforeach()

foreach(refused "--slot;4" "--clock;1000" "--clock;-1" "--open;some")
  execute_process(COMMAND ${RENDER} --store ${store} --slot 1 --out ${covered} ${refused}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${refused} gave exit code ${rc}, expected 2")
  endif()
endforeach()
execute_process(COMMAND ${RENDER} --store ${WORK_DIR}/no_such_store.cfg --slot 1 --out ${covered}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a missing store gave exit code ${rc}, expected 1")
endif()
