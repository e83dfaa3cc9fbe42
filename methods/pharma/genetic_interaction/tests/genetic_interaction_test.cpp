// The gene-interaction model: the siblings' tables, the matched sets of each
// design, Λ at the published designs of both kinds of second factor, the
// coefficients a trio leaves without information, the independence of the
// log-linear designs from the prevalence, the refusals of the intercept and
// the maximisation, the warning and the power formula.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma::genetic_interaction {
namespace {

using refusal_text::refusal_of;

constexpr Design case_control{DesignKind::case_control};
constexpr Design case_sibling{DesignKind::case_sibling};
constexpr Design case_parent{DesignKind::case_parent};
constexpr Design case_only{DesignKind::case_only};

// Gauderman's Table I cell: Pr(G=1) 0.01 dominant, p_E 0.2, R_g = R_e = 1,
// R_ge 10, K_p 0.01.
Model exposure_model(double kp = 0.01, double psi = 1.0) {
    Model m;
    m.second.factor = SecondFactor::Exposure{0.2, psi};
    m.allele_frequency = allele_from_susceptible(0.01, true);
    m.dominant = true;
    m.log_or_interaction = std::log(10.0);
    m.disease_prevalence = kp;
    return m;
}

// Two dominant loci with Pr = 0.25 each, R_g = R_h = 1, R_gh 3, K_p 1e-4.
Model gene_model(double kp = 0.0001) {
    Model m;
    const double q = allele_from_susceptible(0.25, true);
    m.second.factor = SecondFactor::Gene{q, true};
    m.allele_frequency = q;
    m.dominant = true;
    m.log_or_interaction = std::log(3.0);
    m.disease_prevalence = kp;
    return m;
}

double lambda(const Model& m, Design d) {
    const auto value = m.noncentrality(d);
    EXPECT_TRUE(value.has_value()) << value.error().text();
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

TEST(GeneticInteraction, SiblingGenotypeTablesAreSymmetricAndSumToOne) {
    struct Case {
        bool dominant;
        std::array<double, 4> table;
    };
    for (const Case& c : {Case{true, {0.731025, 0.078975, 0.078975, 0.111025}},
                          Case{false, {0.983025, 0.006975, 0.006975, 0.003025}}}) {
        const auto t = sibling_genotypes(c.dominant, 0.1);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(t[k], c.table[k], 1e-15) << k;
        EXPECT_NEAR(t[0] + t[1] + t[2] + t[3], 1.0, 1e-15);
    }
}

TEST(GeneticInteraction, SiblingExposuresAreIndependentAtPsiOneAndKeepTheOddsRatio) {
    const auto independent = sibling_exposures(0.3, 1.0);
    EXPECT_DOUBLE_EQ(independent[3], 0.09);
    EXPECT_NEAR(independent[0], 0.49, 1e-15);
    for (const double psi : {0.5, 5.0, 1e6}) {
        const auto t = sibling_exposures(0.3, psi);
        EXPECT_NEAR(t[0] * t[3] / (t[1] * t[2]), psi, 1e-9 * psi) << psi;
        EXPECT_NEAR(t[2] + t[3], 0.3, 1e-15) << psi;
    }
}

TEST(GeneticInteraction, LambdaOfAnExposureAtGaudermansTableOne) {
    struct Case {
        Design design;
        double lambda;
    };
    for (const Case& c : {Case{case_control, 0.007622}, Case{case_sibling, 0.009756},
                          Case{case_parent, 0.007995}}) {
        EXPECT_NEAR(lambda(exposure_model(), c.design), c.lambda, 5e-7);
    }
}

TEST(GeneticInteraction, LambdaOfTwoLociInEveryDesign) {
    struct Case {
        Design design;
        double lambda;
    };
    for (const Case& c : {Case{case_control, 0.02513}, Case{case_sibling, 0.02020},
                          Case{case_parent, 0.04298}, Case{case_only, 0.06115}}) {
        EXPECT_NEAR(lambda(gene_model(), c.design), c.lambda, 5e-6);
    }
}

// Every member of a trio shares the case's exposure, so the exposure's main
// effect carries no information; a second locus's does, and holding it at
// its true value would understate Λ (0.0603 against 0.04298 stated).
TEST(GeneticInteraction, ATrioLeavesAnExposureFixedAndASecondLocusFree) {
    const Units exposure_trio = exposure_model().units(case_parent).value();
    EXPECT_EQ(exposure_trio.evaluate({0, 0, std::log(10.0)}).hessian[4], 0.0);

    const Model genes = gene_model();
    const Units gene_trio = genes.units(case_parent).value();
    const std::array<double, 3> start{0, 0, std::log(3.0)};
    EXPECT_LT(gene_trio.evaluate(start).hessian[4], -1e-3);
    const double full = gene_trio.maximise(start, {true, true, true}).value();
    const double free_null = gene_trio.maximise({0, 0, 0}, {true, true, false}).value();
    const double fixed_null = gene_trio.maximise({0, 0, 0}, {true, false, false}).value();
    EXPECT_NEAR(2 * (full - free_null), 0.04298, 5e-6);
    EXPECT_NEAR(2 * (full - fixed_null), 0.0603, 5e-5);
}

TEST(GeneticInteraction, TheLogLinearDesignsDoNotDependOnThePrevalence) {
    EXPECT_EQ(lambda(exposure_model(0.01), case_parent), lambda(exposure_model(0.3), case_parent));
    EXPECT_EQ(lambda(gene_model(1e-4), case_parent), lambda(gene_model(0.2), case_parent));
    EXPECT_EQ(lambda(gene_model(1e-4), case_only), lambda(gene_model(0.2), case_only));
}

TEST(GeneticInteraction, SiblingsWithAlikeExposuresLoseInformation) {
    const double independent = lambda(exposure_model(0.01, 1.0), case_sibling);
    EXPECT_GT(lambda(exposure_model(0.01, 0.5), case_sibling), independent);
    EXPECT_LT(lambda(exposure_model(0.01, 5.0), case_sibling), independent);
}

TEST(GeneticInteraction, NoInteractionGivesZeroAndThePowerOfTheLevel) {
    for (const Design d : {case_control, case_sibling, case_parent}) {
        Model m = exposure_model();
        m.log_or_interaction = 0;
        const double l = lambda(m, d);
        EXPECT_GE(l, 0.0);
        EXPECT_LT(l, 1e-15);
        EXPECT_NEAR(power(false, l, 1e6, 0.05), 0.05, 1e-6);
    }
}

TEST(GeneticInteraction, APrevalenceTheLogisticInterceptCannotReachIsRefused) {
    EXPECT_EQ(refusal_of(exposure_model(1e-35).noncentrality(case_control)),
              "disease_prevalence: no baseline risk of the logistic model gives a disease "
              "prevalence of 1e-35 with these odds ratios and frequencies (the nearest reached is "
              "1.83734e-35)");
    // Every susceptible person ill, already more than the prevalence.
    Model huge = exposure_model(0.001);
    huge.log_or_gene = 200;
    EXPECT_FALSE(huge.noncentrality(case_control).has_value());
    // The log-linear designs have no such limit.
    EXPECT_TRUE(exposure_model(1e-35).noncentrality(case_parent).has_value());
}

// Two coefficients whose covariates differ by one part in a million, with
// sets that want the two linear predictors apart by ln 1.5: the maximum lies
// some 4e5 away along their difference, where the likelihood is nearly flat,
// and 100 backtracked Newton steps do not get there.
TEST(GeneticInteraction, AMaximisationThatDoesNotConvergeIsRefused) {
    Units units;
    units.covariates = {{{0, 0, 0}, {1, 0, 1}, {1, 0, 1 + 1e-6}, {0, 0, 0}}};
    units.sets[{1, {1, 1, 0, 0}}] = 0.3;
    units.sets[{0, {1, 1, 0, 0}}] = 0.2;
    units.sets[{2, {1, 0, 1, 0}}] = 0.25;
    units.sets[{0, {1, 0, 1, 0}}] = 0.25;
    const auto answer = units.maximise({0, 0, 0}, {true, false, true});
    ASSERT_FALSE(answer.has_value());
    EXPECT_NE(answer.error().text().find("cannot be found at these values"), std::string::npos)
        << answer.error().text();
}

// Two coefficients whose covariates coincide in every category carry the
// same information: the Newton system has no solution.
TEST(GeneticInteraction, ASingularInformationIsRefused) {
    Units units;
    units.covariates = {{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}}};
    units.sets[{1, {1, 1, 0, 0}}] = 0.6;
    units.sets[{0, {1, 1, 0, 0}}] = 0.4;
    const auto answer = units.maximise({0, 0, 0}, {true, false, true});
    ASSERT_FALSE(answer.has_value());
    EXPECT_NE(answer.error().text().find("the expected log-likelihood is flat in a direction"),
              std::string::npos)
        << answer.error().text();
}

TEST(GeneticInteraction, ModesAndDesignsAreReadFromTheirChoices) {
    EXPECT_EQ(is_dominant("inheritance", "dominant"), true);
    EXPECT_EQ(is_dominant("inheritance", "recessive"), false);
    EXPECT_EQ(refusal_of(is_dominant("second_inheritance", "additive")),
              "second_inheritance: `additive` is not one of the modes of inheritance");

    constexpr std::array<std::string_view, 3> three = {"case_control", "case_sibling",
                                                       "case_parent"};
    EXPECT_EQ(Design::from_choice("case_parent", three)->kind, DesignKind::case_parent);
    EXPECT_EQ(refusal_of(Design::from_choice("case_only", three)),
              "design: `case_only` is not one of this method's designs");
    EXPECT_EQ(case_control.people_per_unit(), 2);
    EXPECT_EQ(case_sibling.people_per_unit(), 2);
    EXPECT_EQ(case_parent.people_per_unit(), 3);
    EXPECT_EQ(case_only.people_per_unit(), 1);
}

TEST(GeneticInteraction, TheLogLinearWarningComesWhenARiskReachesOne) {
    Model m = exposure_model(0.5);
    m.log_or_gene = std::log(5.0);
    EXPECT_FALSE(loglinear_warning(m, case_control).has_value());
    const auto warning = loglinear_warning(m, case_parent);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->code, "loglinear_risk_above_one");
    EXPECT_FALSE(loglinear_warning(exposure_model(0.01), case_parent).has_value());
}

TEST(GeneticInteraction, PowerIsTheNormalApproximationToTheRootOfNLambda) {
    // √(nΛ) = 2.8 + 1.959964 gives 0.9973 two-sided, 0.99744 one-sided at 2.8 + 1.644854.
    const double z = 2.8;
    const double two = 1.959963984540054;
    EXPECT_NEAR(power(false, (z + two) * (z + two), 1, 0.05),
                0.99744486966957202 + 0.5 * std::erfc((z + 2 * two) / std::sqrt(2.0)), 1e-12);
    const double one = 1.6448536269514722;
    EXPECT_NEAR(power(true, (z + one) * (z + one) / 4, 4, 0.05), 0.99744486966957202, 1e-12);
}

}  // namespace
}  // namespace sorvelt::pharma::genetic_interaction
