#pragma once
// The default of every vector parameter, made from its fill rule for the
// default length its length parameter gives, so that a form opens with a list
// of the right length.

#include <vector>

#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// The lengths are the defaults of at least 1 of the integer parameters (the
// later of two with one id counting), truncated to whole counts. A vector
// whose length parameter has such a default and which has a fill rule gets
// the fill's list of that length as its default; any other vector gets no
// default, whatever was declared, and so does one whose default length is
// beyond the longest list a fill makes (a declaration defect, not a user's).
void materialise_vector_defaults(std::vector<ParamSpec>& params);

}  // namespace sorvelt::engine
