#pragma once
// The typesetter's own files: the folder of its npm packages and fonts, and
// the worker script embedded in the program.

#include <string>
#include <string_view>

namespace sorvelt::report::world {

// The folder of the typesetter's npm packages and fonts: SORVELT_TYPST_DIR
// when set, else report/typst in the source tree the program was built from.
std::string typesetter_folder();

// The text of report/typst/worker.js, embedded at build time.
std::string_view worker_script();

}  // namespace sorvelt::report::world
