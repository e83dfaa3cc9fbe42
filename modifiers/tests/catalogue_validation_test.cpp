// The catalogue as the program registers it, the modifiers before the
// methods, against its own published examples: every one reproduces, and the
// digest is the same on one thread as on many and in French as in English.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace sorvelt::modifiers {
namespace {

TEST(CatalogueValidation, EveryExampleReproducesWithOneDigestForAnyThreadsAndLanguage) {
    const Ulvarn facade = methods::ulvarn(all());
    const ValidationRun english = facade.validation_run();
    for (const ValidationRun::Failure& failure : english.failures()) {
        ADD_FAILURE() << failure.method->summary.id << " " << failure.report->fixture_id << ": "
                      << failure.report->error.value_or("expected " +
                                                        std::to_string(failure.report->expected));
    }
    EXPECT_EQ(english.methods.size(), facade.methods().size());

    const tbb::global_control single(tbb::global_control::max_allowed_parallelism, 1);
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(facade.validation_run().digest(), english.digest());
}

}  // namespace
}  // namespace sorvelt::modifiers
