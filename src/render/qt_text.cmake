add_library(zandvonk_qt_text ${CMAKE_CURRENT_LIST_DIR}/qt_text_source.cpp)
target_link_libraries(zandvonk_qt_text PUBLIC zandvonk_surface Qt6::Gui)
