# Sets `variable` to the .cpp files in and below the given folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Adds the .cpp files in and below the given folders to a target.
function(target_folders target)
  sources_in(files ${ARGN})
  target_sources(${target} PRIVATE ${files} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
endfunction()
