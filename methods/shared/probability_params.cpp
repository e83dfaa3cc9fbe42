/*
 * Fixes the kind and dimension of a probability parameter; the caller supplies its identity, texts
 * and bounds.
 */
#include "methods/shared/probability_params.hpp"

namespace sorvelt::probability_params {

ParamSpec rate(std::string_view id, std::string_view label, std::string_view help, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::probability, bounds);
}

}  // namespace sorvelt::probability_params
