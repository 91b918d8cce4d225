# Every quoted include under the given folders names its library folder
# ("solver/cell_set.h"). A folderless or "../" include is looked up beside the
# including file first, and so would reach past the include folders that keep
# each library to what it links; this check fails on any.
#   cmake -DROOTS=<folder;folder...> -P include_check.cmake
set(bad "")
foreach(root ${ROOTS})
  file(GLOB_RECURSE sources ${root}/*.h ${root}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      # A Qt moc file is generated beside the test's build, not a library header.
      if(header MATCHES "\\.moc$")
        continue()
      endif()
      if(NOT header MATCHES "/" OR header MATCHES "(^|/)\\.\\.?/")
        list(APPEND bad "${source}: #include \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" report)
  message(FATAL_ERROR "Includes that do not name their library folder:\n${report}")
endif()
message(STATUS "Every include names its library folder")
