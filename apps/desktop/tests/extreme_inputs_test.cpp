// Every registered method, for every target it offers, asked again with each
// numeric input at the ends of what a double or a count can say: 0, a negative
// value, the largest double below 1, 1e-17, 1e-300 and the largest double; an
// integer input, or a real one counting whole units, also at a value that is
// not whole, at 2^64 and at 2^53 + 1. Each request starts from the method's
// published example of that target (or of another target, with its sizes
// entered) and changes one input. Every answer, in English and in French, is a
// result or a refusal (never an internal error, never more than a few seconds
// of processor time), and no text of it (assumption rows, sentence, warnings,
// refusal, and the form's derived rows of the same inputs) shows a number that
// is not finite or one written with more digits than a double holds, nor does
// a refusal name a bound of the engine's searches (search_bounds.hpp); a count
// that is not a whole number, or not exact in a double, is refused rather
// than used, and a size or a real input counting whole units that is not
// whole is used with the warning that it is not whole.
//
// One test per module, so that CTest spreads them over its jobs. By default
// each request is asked in one language, the languages alternating, and each
// input at every class value; ULVARN_EXTREME_INPUTS=full asks every request in
// both languages. ULVARN_EXTREME_FINDINGS=<folder> writes each module's
// findings there, one per line, for reading them together.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/base/processor_time.hpp"
#include "core/base/programming_error.hpp"
#include "core/engine/search_bounds.hpp"
#include "core/engine/value_pass.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/shown_numbers.hpp"
#include "core/json/codec.hpp"
#include "core/values/module.hpp"

namespace sorvelt::shell {
namespace {

using Clock = std::chrono::steady_clock;

// A value an input is set to, with the name a finding gives it.
struct ClassValue {
    const char* name;
    ParamValue value;
    // A count must refuse it: not whole, or beyond the whole numbers a
    // double holds exactly.
    bool refused_as_count;
    // Beyond the whole numbers a double holds exactly: a size axis, which
    // keeps a size that is not whole and says so, must refuse it too.
    bool beyond_counts = false;
};

constexpr double largest = std::numeric_limits<double>::max();

std::vector<ClassValue> class_values(bool integer) {
    std::vector<ClassValue> values = {
        {"0", integer ? ParamValue::integer(0) : ParamValue::real(0.0), false},
        {"-1", integer ? ParamValue::integer(-1) : ParamValue::real(-1.0), false},
        {"1 - 1e-16", ParamValue::real(1.0 - 1e-16), true},
        {"1e-17", ParamValue::real(1e-17), true},
        {"1e-300", ParamValue::real(1e-300), true},
        {"1.8e308", ParamValue::real(largest), true, true},
    };
    if (integer) {
        values.push_back({"2.5", ParamValue::real(2.5), true});
        values.push_back({"2^64", ParamValue::real(0x1p64), true, true});
        values.push_back(
            {"2^53 + 1", ParamValue::integer((std::int64_t{1} << 53) + 1), true, true});
    }
    return values;
}

bool full_run() {
    const char* mode = std::getenv("ULVARN_EXTREME_INPUTS");
    return mode != nullptr && std::string_view(mode) == "full";
}

// The parameters a request's variants leave in play: those of no
// parameterisation group, and those of the variant chosen (or defaulted).
bool in_play(const ParamSpec& spec, const EffectiveSchema& schema, const RawValues& values) {
    if (!spec.group || !spec.variant) return true;
    const auto chosen = values.variants.find(*spec.group);
    if (chosen != values.variants.end()) return chosen->second == *spec.variant;
    for (const ParameterisationGroup& group : schema.groups)
        if (group.id == *spec.group) return group.default_variant == *spec.variant;
    return true;
}

// The vector an input is attacked through: the request's own, else the
// schema's default fill at the length the request (or the default) gives;
// none when neither tells.
std::optional<std::vector<double>> vector_of(const ParamSpec& spec,
                                             const ParamType::Vector& type,
                                             const EffectiveSchema& schema,
                                             const RawValues& values) {
    if (const auto it = values.values.find(spec.id); it != values.values.end()) {
        if (const auto* v = it->second.if_vector()) return *v;
        return std::nullopt;
    }
    if (!type.fill) return std::nullopt;
    std::optional<double> length;
    if (const auto it = values.values.find(type.length_param); it != values.values.end()) {
        if (const auto* x = it->second.if_real()) length = *x;
        if (const auto* n = it->second.if_integer()) length = static_cast<double>(*n);
    } else {
        for (const ParamSpec& p : schema.params) {
            if (p.id != type.length_param || !p.default_value) continue;
            if (const auto* x = p.default_value->if_real()) length = *x;
            if (const auto* n = p.default_value->if_integer()) length = static_cast<double>(*n);
        }
    }
    if (!length || !(*length >= 1 && *length <= 50)) return std::nullopt;
    auto elements = type.fill->materialise(static_cast<std::size_t>(*length), spec.id);
    if (!elements) return std::nullopt;
    return *elements;
}

struct Attack {
    ComputeRequest request;
    std::string param_id;
    std::string value_name;
    bool count_refusal_due;
    // A size axis, or a real input that counts whole units, at a value that
    // is not whole: used as entered, with the warning that it is not whole.
    bool whole_warning_due;
    // The language of the suite's run: English and French in turn, starting
    // each input with the other one than the last, so that every class value
    // meets both.
    i18n::Lang lang;
};

// The requests of one method: one per target offered, input in play and
// class value.
std::vector<Attack> attacks_of(const Method& method) {
    std::vector<Attack> attacks;
    bool french = false;
    const auto plain = catalogue().effective_schema(method.id(), {});
    if (!plain) return attacks;
    for (const TargetAvailability& offered : plain->targets) {
        if (!offered.available) continue;
        const auto base = example_requests::base_request(method, offered.target);
        if (!base) continue;
        const auto schema = catalogue().effective_schema(base->method_id, base->modifiers);
        if (!schema) continue;
        for (const ParamSpec& spec : schema->params) {
            if (!in_play(spec, *schema, base->values)) continue;
            const auto* vector = std::get_if<ParamType::Vector>(&spec.param_type.kind);
            const bool integer = std::holds_alternative<ParamType::Integer>(spec.param_type.kind);
            if (!integer && !vector && !std::holds_alternative<ParamType::Real>(spec.param_type.kind))
                continue;
            std::optional<std::vector<double>> elements;
            if (vector && !(elements = vector_of(spec, *vector, *schema, base->values))) continue;
            french = !french;
            bool in_french = french;
            const bool counted = std::holds_alternative<ParamType::Real>(spec.param_type.kind) &&
                                 engine::counts_units(spec, schema->size_axes);
            for (const ClassValue& c : class_values(integer || counted)) {
                in_french = !in_french;
                const bool axis = spec.source.axis_id() != nullptr;
                const bool refused = integer && c.refused_as_count && (!axis || c.beyond_counts);
                Attack attack{*base, spec.id, c.name, refused,
                              ((integer && axis) || counted) && c.refused_as_count &&
                                  !c.beyond_counts,
                              in_french ? i18n::Lang::Fr : i18n::Lang::En};
                ParamValue value = c.value;
                if (vector) {
                    std::vector<double> changed = *elements;
                    changed.front() = *c.value.if_real();
                    value = ParamValue::vector(std::move(changed));
                }
                attack.request.values.values.insert_or_assign(spec.id, std::move(value));
                // A simulated power on a small budget: the inputs are what is
                // attacked, not the replications.
                attack.request.simulation = SimulationSpec{SimulationSpec::min_replications, {}};
                attacks.push_back(std::move(attack));
            }
        }
    }
    return attacks;
}

// What one answer showed that it must not.
class Findings {
public:
    Findings(const Attack& attack, std::string_view lang) : attack_(attack), lang_(lang) {}

    void text(std::string_view where, std::string_view text) {
        if (const auto word = i18n::non_finite_word(text))
            add(std::string(where) + " shows " + std::string(*word) + ": " + std::string(text));
        if (const auto number = i18n::overlong_number(text))
            add(std::string(where) + " shows " + std::string(*number) + ": " + std::string(text));
    }
    void rows(std::string_view where, const std::vector<AssumptionRow>& rows) {
        for (const AssumptionRow& row : rows) {
            text(std::string(where) + " " + row.param_id + " label", row.label);
            text(std::string(where) + " " + row.param_id, row.display);
        }
    }
    void add(std::string what) { found_.push_back(std::move(what)); }

    const std::vector<std::string>& found() const { return found_; }
    std::string context() const {
        return std::string(lang_) + " " + attack_.param_id + " = " + attack_.value_name + " " +
               json::to_compact(attack_.request);
    }

private:
    const Attack& attack_;
    std::string_view lang_;
    std::vector<std::string> found_;
};

// A count the request entered that the result used although it must have
// been refused: its row shows it as entered, or a size was evaluated at it.
// A size the search solved (its row derived, its exact size the root) is
// not the entry.
void check_counts(const Attack& attack, const ComputeResult& result, Findings& findings) {
    if (attack.whole_warning_due) {
        const bool warned = std::ranges::any_of(result.warnings, [&](const Warning& w) {
            return w.code == "size_not_whole" && w.param_id == attack.param_id;
        });
        if (!warned)
            findings.add("the size " + attack.param_id + " = " + attack.value_name +
                         " was used without the warning that it is not whole");
        return;
    }
    if (!attack.count_refusal_due) return;
    const ParamValue& sent = attack.request.values.values.at(attack.param_id);
    const double entered =
        sent.if_real() ? *sent.if_real() : static_cast<double>(*sent.if_integer());
    for (const AssumptionRow& row : result.assumptions) {
        if (row.param_id == attack.param_id && row.role == ParamRole::entered)
            findings.add("the count " + attack.param_id + " = " + attack.value_name +
                         " was used: its row reads " + row.display);
    }
    for (const SizeComponent& c : result.size.components) {
        if (c.axis_id == attack.param_id && c.stage == SizeStage::analysed && c.exact == entered)
            findings.add("the size " + attack.param_id + " = " + attack.value_name +
                         " was used: the design is evaluated at it");
    }
}

void check_answer(const Attack& attack, Findings& findings) {
    const auto text = json::to_compact(attack.request);
    const auto request = json::from_text<ComputeRequest>(text);
    if (!request) {
        findings.add("the request does not read back: " + request.error().message);
        return;
    }
    // The request's processor time, the pool's threads with the calling
    // one's, which a busy machine does not stretch: so its cancellation
    // comes at the same point of the computation however loaded the machine.
    const double started = processor_seconds();
    ProgressHooks hooks;
    hooks.cancelled = [started] { return processor_seconds() - started > 10; };
    try {
        const auto answer = catalogue().compute_with(*request, hooks);
        const double seconds = processor_seconds() - started;
        if (seconds > 15)
            findings.add("not ended five seconds of processor time after its cancellation (" +
                         std::to_string(seconds) + " s)");
        if (answer) {
            findings.rows("row", answer->assumptions);
            for (const Warning& w : answer->warnings) findings.text("warning " + w.code, w.message);
            findings.text("sentence", answer->justification);
            if (answer->power_label) findings.text("power label", *answer->power_label);
            check_counts(attack, *answer, findings);
        } else if (std::holds_alternative<ComputeError::Cancelled>(answer.error().kind)) {
            findings.add("took more than ten seconds of processor time");
        } else {
            const std::string refusal = answer.error().text();
            findings.text("refusal", refusal);
            if (const auto bound = engine::search_bound_named(refusal))
                findings.add("the refusal names the search's bound " + *bound + ": " + refusal);
        }
        const auto derived = catalogue().derived_values(request->method_id, request->modifiers,
                                                        request->values, request->target);
        if (derived) findings.rows("derived", *derived);
    } catch (const ProgrammingError& error) {
        findings.add(std::string("internal error (exit 3): ") + error.what());
    } catch (const std::exception& error) {
        findings.add(std::string("crash: ") + error.what());
    }
}

class EveryInputAtItsEnds : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryInputAtItsEnds, EveryMethodOfTheModuleAnswersReadably) {
    const std::string_view code = module::table()[GetParam()].code;
    const bool full = full_run();
    std::ofstream record;
    if (const char* folder = std::getenv("ULVARN_EXTREME_FINDINGS")) {
        std::filesystem::create_directories(folder);
        record.open(std::filesystem::path(folder) / (std::string(code) + ".txt"));
    }
    std::size_t asked = 0, methods = 0, found = 0;
    double slowest = 0, slowest_seconds = 0;
    std::string slowest_case;
    for (const auto& method : catalogue().methods()) {
        if (method->metadata().module != code) continue;
        ++methods;
        const std::vector<Attack> attacks = attacks_of(*method);
        for (std::size_t i = 0; i < attacks.size(); ++i) {
            std::vector<i18n::Lang> langs = {i18n::Lang::En, i18n::Lang::Fr};
            if (!full) langs = {attacks[i].lang};
            for (const i18n::Lang lang : langs) {
                const auto language = i18n::scope(lang);
                Findings findings(attacks[i], lang == i18n::Lang::Fr ? "fr" : "en");
                const auto started = Clock::now();
                const double processor_start = processor_seconds();
                check_answer(attacks[i], findings);
                const double processor = processor_seconds() - processor_start;
                const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
                ++asked;
                if (processor > slowest) {
                    slowest = processor;
                    slowest_seconds = seconds;
                    slowest_case = findings.context();
                }
                for (const std::string& what : findings.found()) {
                    ++found;
                    ADD_FAILURE() << what << "\n  for " << findings.context();
                    if (record) record << what << "\t" << findings.context() << "\n";
                }
            }
        }
    }
    std::cout << code << ": " << methods << " methods, " << asked << " requests, " << found
              << " findings; the slowest took " << slowest << " s of processor time ("
              << slowest_seconds << " s in all): " << slowest_case << "\n";
}

INSTANTIATE_TEST_SUITE_P(Modules, EveryInputAtItsEnds, ::testing::Range<std::size_t>(0, module::count),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(module::table()[info.param].code);
                         });

}  // namespace
}  // namespace sorvelt::shell
