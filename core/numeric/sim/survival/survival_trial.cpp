#include "core/numeric/sim/survival/survival_trial.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::sim::survival {
namespace {

using i18n::Arg;

// The thread's observation buffer, held for one draw and its statistics. A
// nested use on the same thread (a replicate that itself simulates) gets a
// buffer of its own instead of overwriting the one in use.
class ObservationBuffer {
public:
    ObservationBuffer() : slot_(state()) {
        if (slot_.busy) {
            own_ = true;
        } else {
            slot_.busy = true;
        }
    }
    ~ObservationBuffer() {
        if (!own_) slot_.busy = false;
    }
    ObservationBuffer(const ObservationBuffer&) = delete;
    ObservationBuffer& operator=(const ObservationBuffer&) = delete;

    std::vector<Subject>& get() { return own_ ? nested_ : slot_.observations; }

private:
    struct Slot {
        std::vector<Subject> observations;
        bool busy = false;
    };
    static Slot& state() {
        thread_local Slot slot;
        return slot;
    }
    Slot& slot_;
    bool own_ = false;
    std::vector<Subject> nested_;
};

double whole(double size) {
    const double r = std::round(size);
    return r > 0 ? r : 0.0;
}

struct Arm {
    const PiecewiseHazard& hazard;
    const PiecewiseHazard& loss;
    double cure;
    std::uint8_t code;
};

void draw_arm(const Arm& arm, std::uint32_t count, const Accrual& accrual, double analysis,
              Rng& rng, std::vector<Subject>& out) {
    const bool losses = arm.loss.any_positive();
    const double infinity = std::numeric_limits<double>::infinity();
    for (std::uint32_t k = 0; k < count; ++k) {
        const double entry = accrual.sample(rng);
        double event = infinity;
        const bool cured = arm.cure > 0 && rng.uniform() < arm.cure;
        if (!cured) event = arm.hazard.invert(-std::log(rng.uniform()));
        const double loss = losses ? arm.loss.invert(-std::log(rng.uniform())) : infinity;
        const double administrative = analysis - entry;
        const double censoring = std::isnan(administrative) ? loss : std::min(loss, administrative);
        // An event never reached (cured, or no hazard) stays censored even when
        // nothing censors it before infinity.
        const bool observed = std::isfinite(event) && event <= censoring;
        out.push_back(Subject{observed ? event : censoring,
                              static_cast<std::uint8_t>(arm.code + (observed ? 1 : 0))});
    }
}

}  // namespace

std::expected<ArmSizes, ComputeError> SurvivalTrial::arm_sizes(std::string_view param_id,
                                                               double control, double treatment) {
    const double total = whole(control) + whole(treatment);
    if (!(total <= static_cast<double>(max_participants))) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param_id),
            i18n::render("core.simulation.refusal.trial-size",
                         "a simulated trial can hold at most {max} participants; got {got}",
                         {{"max", Arg::integer(static_cast<std::int64_t>(max_participants))},
                          {"got", Arg::real(total)}})));
    }
    return ArmSizes{static_cast<std::uint32_t>(whole(control)),
                    static_cast<std::uint32_t>(whole(treatment))};
}

void SurvivalTrial::draw(Rng& rng, std::vector<Subject>& observations) const {
    const std::uint64_t total = std::uint64_t{n_control} + n_treatment;
    if (total > max_participants)
        throw ProgrammingError("SurvivalTrial::draw holds at most " +
                               std::to_string(max_participants) + " participants, got " +
                               std::to_string(total));
    observations.clear();
    observations.reserve(total);
    const double analysis = accrual.duration() + follow_up;
    draw_arm(Arm{control, loss_control, cure_control, 0}, n_control, accrual, analysis, rng,
             observations);
    draw_arm(Arm{treatment, loss_treatment, cure_treatment, Subject::second_arm}, n_treatment,
             accrual, analysis, rng, observations);
}

LogrankStatistics SurvivalTrial::statistics(Rng& rng, std::span<const Weight> weights) const {
    ObservationBuffer buffer;
    draw(rng, buffer.get());
    return weighted_logrank(buffer.get(), weights);
}

bool SurvivalTrial::rejects(Rng& rng, const Weight& weight, bool one_sided, double critical) const {
    const LogrankStatistics s = statistics(rng, std::span<const Weight>(&weight, 1));
    const double variance = s.variance(0);
    const double z = variance > 0 ? s.scores[0] / std::sqrt(variance) : 0.0;
    return one_sided ? z <= -critical : std::abs(z) >= critical;
}

}  // namespace sorvelt::sim::survival
