# Every target of the project builds with these; third-party headers come in as SYSTEM.
add_library(vigil_warnings INTERFACE)
target_compile_options(vigil_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough -Werror
  # GCC 12 at -O2/-O3 reports overlapping copies inside std::string concatenation that cannot
  # happen (its bug 105329); left on, every "text" + string in the tree would need rewording.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
