// The parameter schema of "pharma-qt-parallel": the parameters the QT designs
// share, the control group's size axis and the shared targets.

#include "methods/pharma/qt_parallel/qt_parallel.hpp"

namespace sorvelt::pharma {

ParameterSchema QtParallel::schema() const {
    qt_parallel::SharedParams shared = qt_parallel::shared_params();
    ParameterSchema s;
    s.params = std::move(shared.params);
    s.groups.push_back(std::move(shared.effect));
    s.size_axes.push_back(SizeAxis::participants(
        qt_parallel::size_axis, "Subjects per group (control group when allocation is unequal)"));
    s.targets = qt_parallel::targets();
    return s;
}

}  // namespace sorvelt::pharma
