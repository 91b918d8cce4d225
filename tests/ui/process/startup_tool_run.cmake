# Runs zandvonk-startup on an X server of its own: two starts with a store
# file from zandvonk-boards and two without, each reported; a bad run count
# is refused with exit code 2.
# Called as: cmake -DSTARTUP=... -DBOARDS=... -DPROGRAM=... -DWORK_DIR=... -P startup_tool_run.cmake
set(store ${WORK_DIR}/startup_tool_store.cfg)
file(REMOVE ${store})
execute_process(COMMAND ${BOARDS} --seed 2007 --store ${store} RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandvonk-boards exited with ${rc}")
endif()

foreach(with_store TRUE FALSE)
  if(with_store)
    set(store_args --store ${store})
    set(expected "with the store file, 2 starts: median [0-9.]+ ms")
  else()
    set(store_args)
    set(expected "without a store file, 2 starts: median [0-9.]+ ms")
  endif()
  execute_process(
    COMMAND xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp"
            ${STARTUP} --program ${PROGRAM} ${store_args} --runs 2
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "zandvonk-startup exited with ${rc}:\n${out}${err}")
  endif()
  message(STATUS "${out}")
endforeach()

execute_process(COMMAND ${STARTUP} --program ${PROGRAM} --runs 0
                RESULT_VARIABLE bad_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT bad_rc EQUAL 2)
  message(FATAL_ERROR "--runs 0 gave exit code ${bad_rc}, expected 2")
endif()
