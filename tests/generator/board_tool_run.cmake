# Runs zandvonk-boards with a fixed seed and checks the sizes of what it wrote.
# Called as: cmake -DTOOL=... -DWORK_DIR=... -P board_tool_run.cmake
set(out ${WORK_DIR}/board_tool_boards.bin)
set(store ${WORK_DIR}/board_tool_store.cfg)
file(REMOVE ${out} ${store})
execute_process(
  COMMAND ${TOOL} --seed 2007 --count 2 --out ${out} --store ${store}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-boards exited with ${rc}")
endif()
file(SIZE ${out} out_size)
file(SIZE ${store} store_size)
if(NOT out_size EQUAL 80576)
  message(FATAL_ERROR "--out wrote ${out_size} bytes, expected 2 x 40288")
endif()
if(NOT store_size EQUAL 121184)
  message(FATAL_ERROR "--store wrote ${store_size} bytes, expected 121184")
endif()
# Every board comes out ready.
file(READ ${out} first_ready OFFSET 0 LIMIT 1 HEX)
file(READ ${out} second_ready OFFSET 40288 LIMIT 1 HEX)
if(NOT first_ready STREQUAL "01" OR NOT second_ready STREQUAL "01")
  message(FATAL_ERROR "Ready bytes are ${first_ready} and ${second_ready}")
endif()
execute_process(COMMAND ${TOOL} --count 0 RESULT_VARIABLE bad_rc ERROR_QUIET)
if(NOT bad_rc EQUAL 2)
  message(FATAL_ERROR "a bad --count gave exit code ${bad_rc}, expected 2")
endif()
