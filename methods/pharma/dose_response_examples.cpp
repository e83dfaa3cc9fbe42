/*
 * Writes lists of numbers as text and builds the set of input entries that a published example
 * starts from.
 */
#include "methods/pharma/dose_response_examples.hpp"

#include <cstdint>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma::dose_response {

std::string joined(std::span<const double> numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out += (i == 0 ? "" : ", ") + engine::format_num_en(numbers[i]);
    return out;
}

RawValues trial_values(std::span<const double> coefficients, std::span<const double> shares) {
    RawValues values;
    // The count comes from the coefficients alone, so shares must have as many elements for the
    // entries to agree.
    example::count(values, "groups", static_cast<std::int64_t>(coefficients.size()));
    values.set_vector("contrast_coefficients", coefficients)
        .set_vector("group_share", shares)
        .set("alpha", 0.05);
    return values;
}

}  // namespace sorvelt::pharma::dose_response
