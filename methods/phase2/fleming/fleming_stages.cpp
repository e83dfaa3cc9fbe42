/*
 * Picks a result's rows by id prefix and copies out their display texts, unparsed, for listing and
 * counting stages.
 */
#include "methods/phase2/fleming/fleming_stages.hpp"

namespace sorvelt::phase2::fleming {

std::vector<std::string> stage_size_texts(std::span<const AssumptionRow> rows) {
    std::vector<std::string> texts;
    for (const AssumptionRow& row : rows) {
        if (row.param_id.starts_with("stage_size_")) texts.push_back(row.display);
    }
    return texts;
}

}  // namespace sorvelt::phase2::fleming
