# Makes a store file with zandvonk-boards and draws two of its boards with
# zandvonk-render, covered, opened, won and under way with the keyboard's
# focus rings (all three, and each alone as the game shows it); then checks
# the refusals.
# Called as: cmake -DBOARDS=... -DRENDER=... -DWORK_DIR=... -P render_tool_run.cmake
set(store ${WORK_DIR}/render_tool_store.cfg)
set(covered ${WORK_DIR}/render_tool_covered.png)
set(opened ${WORK_DIR}/render_tool_opened.png)
set(won ${WORK_DIR}/render_tool_won.png)
set(lost ${WORK_DIR}/render_tool_lost.png)
set(focus ${WORK_DIR}/render_tool_focus.png)
set(kinds covered numbered flagged)
set(rings_alone)
foreach(kind ${kinds})
  list(APPEND rings_alone ${WORK_DIR}/render_tool_focus_${kind}.png)
endforeach()
file(REMOVE ${store} ${covered} ${opened} ${won} ${lost} ${focus} ${rings_alone})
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
# The same mines lost: exploded, shown and wrongly flagged cells, so another
# picture again.
execute_process(COMMAND ${RENDER} --store ${store} --slot 3 --out ${lost} --open lost
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-render (lost) exited with ${rc}")
endif()
file(SHA256 ${lost} lost_hash)
if(lost_hash STREQUAL opened_hash OR lost_hash STREQUAL won_hash)
  message(FATAL_ERROR "the lost picture is the opened or the won one")
endif()
execute_process(COMMAND ${RENDER} --store ${store} --slot 1 --out ${focus} --focus sample
  RESULT_VARIABLE rc OUTPUT_VARIABLE rings)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-render (focus) exited with ${rc}")
endif()
if(NOT rings MATCHES "covered cell [1-9][0-9]*, numbered cell [1-9][0-9]*, flagged cell [1-9]")
  message(FATAL_ERROR "zandvonk-render (focus) lacks a ring: ${rings}")
endif()
# One ring each: three different pictures, none of them the sample with all three.
set(seen ${focus})
foreach(kind ${kinds})
  set(png ${WORK_DIR}/render_tool_focus_${kind}.png)
  execute_process(COMMAND ${RENDER} --store ${store} --slot 1 --out ${png} --focus ${kind}
    RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zandvonk-render (focus ${kind}) exited with ${rc}")
  endif()
  foreach(other ${seen})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${png} ${other}
      RESULT_VARIABLE same)
    if(same EQUAL 0)
      message(FATAL_ERROR "${png} is the same picture as ${other}")
    endif()
  endforeach()
  list(APPEND seen ${png})
endforeach()
foreach(png ${covered} ${opened} ${won} ${focus} ${rings_alone})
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

foreach(refused "--slot;4" "--clock;1000" "--clock;-1" "--open;some" "--focus;mine"
                "--open;all;--focus;sample" "--open;won;--focus;sample" "--open;lost;--focus;sample")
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
