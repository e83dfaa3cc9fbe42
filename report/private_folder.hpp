#pragma once
// The report tools' private temporary folder: made on first use (mode 0700)
// in the folder for temporary files, $TMPDIR or else /tmp, and removed with
// all it holds when the program ends. It holds the typesetter's fontconfig
// configuration ("fonts.conf"), whose one font folder ("no-fonts") is
// empty, and font caches ("cache"); the typesetter's world is its "world"
// folder, which is never created.

#include <expected>
#include <string>

namespace sorvelt::report::world {

// The folder, or why it cannot be made, said in the calling thread's
// language (the folder for temporary files does not exist, is full…); a
// call after a failure tries again.
std::expected<std::string, std::string> private_folder();

}  // namespace sorvelt::report::world
