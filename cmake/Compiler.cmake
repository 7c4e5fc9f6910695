# The compiler, its flags, and the tools that keep builds short.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC 12 destroys the temporaries of a co_await expression twice. Use Clang 19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The standard library of Debian 12 calls its own deprecated functions in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# No fused multiply-add, so that one seed plays the same game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-sign-compare -pthread -ffp-contract=off)
add_link_options(-pthread -fuse-ld=mold)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)

if(SORVANE_WERROR)
  add_compile_options(-Werror)
endif()
if(SORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # What ccache needs in order to cache through a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
