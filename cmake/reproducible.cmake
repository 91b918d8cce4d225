# The program's bytes must not depend on where the tree was cloned or built:
# the paths in its debugging sections, and so its build ID, are written
# relative to the tree. The build tree may lie inside the source tree; GCC
# takes the last map that matches.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
