/*
 * Decides whether a rerun example matches its published value and writes the three kinds of
 * catalogue row as JSON objects. The writers copy the fields they are given and work nothing out
 * on the way, so labels, counts and verdicts must be filled in beforehand.
 */
#include "core/values/catalogue_rows.hpp"

#include <cmath>

#include "core/json/read.hpp"

namespace sorvelt {

bool FixtureReport::reproduces(std::optional<double> actual, double expected, double tolerance) {
    // has_value() is tested first because the dereference needs a value. Written this way round, a
    // NaN difference makes the comparison false. With expected 64 and tolerance 1, an actual 65
    // differs by 1 and passes, while 65.5 differs by 1.5 and fails.
    return actual.has_value() && tolerance >= std::abs(*actual - expected);
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<MethodSummary>::write(const MethodSummary& s) {
    // Built before the object because each target goes through its own codec; the order of
    // available_targets is kept.
    Array targets;
    targets.reserve(s.available_targets.size());
    for (InferenceTarget t : s.available_targets)
        targets.push_back(Codec<InferenceTarget>::write(t));

    Object o;
    put(o, "id", Value(s.id));
    put(o, "module", Value(s.module));
    put(o, "module_title", Value(s.module_title));
    put(o, "title", Value(s.title));
    put(o, "summary", Value(s.summary));
    put(o, "synonyms", strings_value(s.synonyms));
    put(o, "tags", strings_value(s.tags));
    put(o, "maturity", Codec<Maturity>::write(s.maturity));
    put(o, "maturity_label", Value(s.maturity_label));
    put(o, "admitted_modifiers", strings_value(s.admitted_modifiers));
    put(o, "available_targets", Value(std::move(targets)));
    put(o, "fixture_count", Value(s.fixture_count));
    put(o, "reference_count", Value(s.reference_count));
    return Value(std::move(o));
}

Value Codec<Module>::write(const Module& m) {
    Object o;
    put(o, "id", Value(m.id));
    put(o, "title", Value(m.title));
    put(o, "description", Value(m.description));
    put(o, "method_count", Value(m.method_count));
    return Value(std::move(o));
}

Value Codec<FixtureReport>::write(const FixtureReport& r) {
    Object o;
    put(o, "fixture_id", Value(r.fixture_id));
    put(o, "source", Value(r.source));
    put(o, "description", Value(r.description));
    put(o, "target", Codec<InferenceTarget>::write(r.target));
    put(o, "modifiers", strings_value(r.modifiers));
    put(o, "expect_key", Value(r.expect_key));
    put(o, "expected", Value(r.expected));
    put(o, "tolerance", Value(r.tolerance));
    put(o, "actual", r.actual ? Value(*r.actual) : Value(Null{}));
    // Written as stored, not worked out again from actual, expected and tolerance; whoever fills
    // the report has to keep them in agreement.
    put(o, "passed", Value(r.passed));
    put(o, "error", r.error ? Value(*r.error) : Value(Null{}));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
