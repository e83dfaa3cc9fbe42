# Writes OUTPUT, the definition of sorvelt::shell::build_identification():
# "commit <seven digits of the revision of SOURCE_DIR> (tag v<VERSION>)", or
# none outside a git checkout. Run at every build; the file is replaced only
# when its text changes, so an unchanged revision recompiles nothing.
execute_process(
  COMMAND git -C "${SOURCE_DIR}" rev-parse HEAD
  OUTPUT_VARIABLE revision
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE failed
  ERROR_QUIET)
if(NOT failed AND revision MATCHES "^[0-9a-f]+$")
  string(SUBSTRING "${revision}" 0 7 short)
  set(answer "std::string(\"commit ${short} (tag v${VERSION})\")")
else()
  set(answer "std::nullopt")
endif()
set(text "// Generated at build time by cmake/build_identification.cmake.
#include \"apps/desktop/shell/build_identification.hpp\"

namespace sorvelt::shell {

std::optional<std::string> build_identification() { return ${answer}; }

}  // namespace sorvelt::shell
")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
