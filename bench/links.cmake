# Libraries the benchmark cases use.
foreach(lib zandvonk_generator zandvonk_field zandvonk_surface zandvonk_qt_text zandvonk_solver)
  if(TARGET ${lib})
    target_link_libraries(zandvonk-bench PRIVATE ${lib})
  endif()
endforeach()
