# Boards of the desktop's board tool (NATIVE) and of the browser build's
# under node (WEB: the node program and the tool) from the same seeds, which
# must be the same bytes.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(run "12345;200" "1;200" "4000000000;100" "777;100")
  list(GET run 0 seed)
  list(GET run 1 count)
  foreach(side native web)
    if(side STREQUAL native)
      set(tool ${NATIVE})
    else()
      set(tool ${WEB})
    endif()
    execute_process(COMMAND ${tool} --seed ${seed} --count ${count}
                            --out ${WORK_DIR}/${side}_${seed}.bin
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${side} board tool failed for seed ${seed}: ${result}")
    endif()
  endforeach()
  file(SIZE ${WORK_DIR}/web_${seed}.bin size)
  math(EXPR expected "${count} * 40288")
  if(NOT size EQUAL expected)
    message(FATAL_ERROR "seed ${seed}: ${size} bytes from the browser build, not ${expected}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/native_${seed}.bin
                          ${WORK_DIR}/web_${seed}.bin RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: the boards differ from the desktop's")
  endif()
  message(STATUS "seed ${seed}: ${count} boards the same")
endforeach()
