#pragma once
// The acknowledgements document compiled into the program: every package
// and typeface that the build contains, with its version, licence and
// repository, and the licence texts they ship, each stored once. Generated
// offline by data/acknowledgements/make_acknowledgements.py.

#include <string_view>

namespace sorvelt::shell {

// The document's JSON text.
std::string_view acknowledgements_document();

}  // namespace sorvelt::shell
