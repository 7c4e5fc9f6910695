# Writes OUTPUT, the definition of content::CodeFingerprint: a hash of the code in each folder beside this script.

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(folder ${folders})
  file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.h ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.cpp)
  set(hash "")
  foreach(file ${files})
    file(SHA256 ${file} file_hash)
    string(SHA256 hash "${hash}${file_hash}")
  endforeach()
  if(files)
    string(APPEND cases "  if (folder == \"${folder}\") return \"${hash}\";\n")
  endif()
endforeach()

file(WRITE ${OUTPUT} "#include <stdexcept>
#include <string_view>

namespace content {
std::string_view CodeFingerprint(std::string_view folder) {
${cases}  throw std::invalid_argument(\"A cache key must name a folder of tools/content\");
}
}
")
