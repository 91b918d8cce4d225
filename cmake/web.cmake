# The browser build, with Debian's emscripten (the "web" preset). Its libc++
# lacks two C++20 pieces, which every source gets from one header; the page
# runs on one thread, so nothing links the threads library, and nothing asks
# for cross-origin isolation.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/web/std_compat.h
                    -isystem ${PROJECT_SOURCE_DIR}/src/web/compat)
add_library(zandvonk_no_threads INTERFACE)
add_library(Threads::Threads ALIAS zandvonk_no_threads)

if(BUILD_TESTING)
  # Debian ships GoogleTest as source for builds like this one.
  set(ZANDVONK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZANDVONK_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest names its targets GTest::... itself; its sources are not
  # held to this tree's warnings.
  foreach(lib gtest gtest_main gmock gmock_main)
    target_compile_options(${lib} PRIVATE -w)
  endforeach()
endif()

# Programs run under node see the real file system, so a tool writes its
# files where the native one would.
set(ZANDVONK_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
