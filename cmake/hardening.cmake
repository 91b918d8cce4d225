# The compiler and linker protections a Debian package is expected to have
# (what `hardening-check` looks for): position-independent executables, the
# stack protector and stack-clash probes, FORTIFY's checked string and memory
# calls, control-flow protection where the target has it, and a read-only
# relocation table bound at start-up. A Debian package build passes the same
# through its own flags and turns this off.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
check_cxx_compiler_flag(-fcf-protection zandvonk_has_cf_protection)
if(zandvonk_has_cf_protection)
  add_compile_options(-fcf-protection)
endif()
# FORTIFY needs the optimiser; a build without one would only warn.
add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
