/*
 * Holds the fixed table of planned methods and the list of modifier ids, and hands both to the
 * rest of the program. The two arrays are compile-time constants in an unnamed namespace, so other
 * files reach them through two accessors that return references and copy nothing. A row's family
 * passes through family_folder to become a folder name, while its variant tells apart two ids that
 * share one type. Position p sits at index p - 1, so moving a row means renumbering it and its
 * neighbours. There is no mutable state and no required order of calls.
 */
#include "methods/catalogue_plan.hpp"

namespace sorvelt::methods {
namespace {

// One registration per line.
// clang-format off
constexpr std::array<PlannedMethod, planned_method_count> plan = {{
    {1, "means-one-sample", "OneSampleMean", Family::means, Variant::none},
    {2, "means-two-sample-pooled", "TwoSampleMeansPooled", Family::means, Variant::none},
    {3, "means-two-sample-welch", "TwoSampleMeansWelch", Family::means, Variant::none},
    {4, "means-two-sample-known-variance", "TwoSampleMeansKnownVariance", Family::means, Variant::none},
    {5, "means-ratio-lognormal", "RatioOfMeansLogNormal", Family::means, Variant::none},
    {6, "anova-one-way-f", "OneWayAnovaF", Family::means, Variant::none},
    {7, "anova-factorial", "FactorialAnovaF", Family::means, Variant::none},
    {8, "ancova", "Ancova", Family::means, Variant::none},
    {9, "means-crossover-2x2", "Crossover2x2", Family::means, Variant::none},
    {10, "means-crossover-2x2-ratio", "Crossover2x2Ratio", Family::means, Variant::none},
    {11, "means-crossover-williams", "CrossoverRuzaduda", Family::means, Variant::none},
    {12, "means-dunnett-vs-control", "DunnettVsControl", Family::means, Variant::none},
    {13, "means-tukey-all-pairs", "TukeyAllPairs", Family::means, Variant::none},
    {14, "means-planned-contrast", "PlannedContrast", Family::means, Variant::none},
    {15, "means-wilcoxon-signed-rank", "WilcoxonSignedRank", Family::means, Variant::none},
    {16, "means-mann-whitney", "MannWhitney", Family::means, Variant::none},
    {17, "anova-kruskal-wallis", "KruskalWallis", Family::means, Variant::none},
    {18, "means-van-elteren", "VanElteren", Family::means, Variant::none},
    {19, "anova-repeated-measures", "RepeatedMeasuresAnova", Family::means, Variant::none},
    {20, "means-multisite", "MultisiteMeans", Family::means, Variant::none},
    {21, "means-qol-time-series", "QolTimeSeries", Family::means, Variant::none},
    {22, "means-co-primary-endpoints", "CoPrimaryEndpoints", Family::means, Variant::none},
    {23, "means-mmrm-last-visit", "Mmrm", Family::means, Variant::none},
    {24, "means-rate-of-change", "RateOfChange", Family::means, Variant::none},
    {25, "proportions-one-sample-z", "OneProportionZ", Family::proportions, Variant::none},
    {26, "proportions-two-sample-z", "TwoProportionsZ", Family::proportions, Variant::none},
    {27, "proportions-two-sample-risk-ratio", "TwoProportionsRiskRatio", Family::proportions, Variant::none},
    {28, "proportions-one-sample-exact", "OneProportionExact", Family::proportions, Variant::none},
    {29, "proportions-two-sample-fisher", "TwoProportionsFisher", Family::proportions, Variant::none},
    {30, "proportions-two-sample-odds-ratio", "TwoProportionsOddsRatio", Family::proportions, Variant::none},
    {31, "proportions-paired-mcnemar-z", "PairedMcNemarZ", Family::proportions, Variant::none},
    {32, "proportions-paired-mcnemar-exact", "PairedMcNemarExact", Family::proportions, Variant::none},
    {33, "proportions-crossover-2x2", "ProportionsCrossover2x2", Family::proportions, Variant::none},
    {34, "proportions-vaccine-efficacy-cohort", "VaccineEfficacyCohort", Family::proportions, Variant::none},
    {35, "proportions-vaccine-efficacy-case-control", "VaccineEfficacyCaseControl", Family::proportions, Variant::none},
    {36, "proportions-cmh-stratified", "CmhStratified", Family::proportions, Variant::none},
    {37, "proportions-co-primary-endpoints", "CoPrimaryBinaryEndpoints", Family::proportions, Variant::none},
    {38, "proportions-cochran-armitage-trend", "CochranArmitageTrend", Family::proportions, Variant::none},
    {39, "proportions-post-marketing-surveillance", "PostMarketingSurveillance", Family::proportions, Variant::none},
    {40, "proportions-rule-of-three", "RuleOfThree", Family::proportions, Variant::none},
    {41, "proportions-dunnett-vs-control", "DunnettProportions", Family::proportions, Variant::none},
    {42, "categorical-marginal-homogeneity", "MarginalHomogeneity", Family::categorical, Variant::none},
    {43, "categorical-chi-square-goodness-of-fit", "ChiSquareGoodnessOfFit", Family::categorical, Variant::none},
    {44, "categorical-chi-square-independence", "ChiSquareIndependence", Family::categorical, Variant::none},
    {45, "ordinal-proportional-odds", "ProportionalOdds", Family::categorical, Variant::none},
    {46, "ordinal-mann-whitney", "OrdinalMannWhitney", Family::categorical, Variant::none},
    {47, "categorical-carryover-crossover", "CarryoverCrossover", Family::categorical, Variant::none},
    {48, "rates-one-poisson", "OnePoissonRate", Family::rates, Variant::none},
    {49, "rates-two-poisson-difference", "TwoPoissonDifference", Family::rates, Variant::none},
    {50, "rates-two-poisson-ratio", "TwoPoissonRatio", Family::rates, Variant::none},
    {51, "rates-negative-binomial-ratio", "NegativeBinomialRatio", Family::rates, Variant::none},
    {52, "rates-andersen-gill", "AndersenGill", Family::rates, Variant::none},
    {53, "cluster-parallel-means", "ClusterParallelMeans", Family::cluster, Variant::none},
    {54, "cluster-parallel-proportions", "ClusterParallelProportions", Family::cluster, Variant::none},
    {55, "cluster-parallel-rates", "ClusterParallelRates", Family::cluster, Variant::none},
    {56, "cluster-parallel-survival", "ClusterParallelSurvival", Family::cluster, Variant::none},
    {57, "cluster-matched-means", "ClusterMatchedMeans", Family::cluster, Variant::none},
    {58, "cluster-matched-proportions", "ClusterMatchedProportions", Family::cluster, Variant::none},
    {59, "cluster-stepped-wedge-means", "ClusterSteppedWedgeMeans", Family::cluster, Variant::none},
    {60, "cluster-stepped-wedge-proportions", "ClusterSteppedWedgeProportions", Family::cluster, Variant::none},
    {61, "cluster-stepped-wedge-rates", "ClusterSteppedWedgeRates", Family::cluster, Variant::none},
    {62, "cluster-partially-nested-means", "ClusterPartiallyNestedMeans", Family::cluster, Variant::none},
    {63, "cluster-partially-nested-proportions", "ClusterPartiallyNestedProportions", Family::cluster, Variant::none},
    {64, "cluster-three-level-means", "ClusterThreeLevelMeans", Family::cluster, Variant::none},
    {65, "cluster-three-level-proportions", "ClusterThreeLevelProportions", Family::cluster, Variant::none},
    {66, "survival-logrank-exponential", "LogrankExponential", Family::survival, Variant::none},
    {67, "survival-logrank-schoenfeld", "LogrankSchoenfeld", Family::survival, Variant::none},
    {68, "survival-logrank-stratified", "LogrankStratified", Family::survival, Variant::none},
    {69, "survival-cox-regression", "CoxRegression", Family::survival, Variant::none},
    {70, "survival-one-sample-exponential", "OneSampleExponential", Family::survival, Variant::none},
    {71, "survival-logrank-freedman", "LogrankFreedman", Family::survival, Variant::none},
    {72, "survival-logrank-piecewise", "LogrankPiecewise", Family::survival, Variant::none},
    {73, "survival-weighted-logrank", "WeightedLogrank", Family::survival, Variant::none},
    {74, "survival-competing-risks", "CompetingRisks", Family::survival, Variant::none},
    {75, "survival-one-sample-cure", "OneSampleWu", Family::survival, Variant::first},
    {76, "survival-one-sample-weibull", "OneSampleWu", Family::survival, Variant::second},
    {77, "survival-rmst", "Rmst", Family::survival, Variant::none},
    {78, "survival-milestone", "Milestone", Family::survival, Variant::none},
    {79, "survival-average-hazard-ratio", "AverageHazardRatio", Family::survival, Variant::none},
    {80, "survival-maxcombo", "MaxCombo", Family::survival, Variant::none},
    {81, "survival-cure-logrank", "CureLogrank", Family::survival, Variant::none},
    {82, "pilot-main-trial-ucl", "PilotMainTrialUcl", Family::phase2, Variant::none},
    {83, "pilot-main-trial-nct", "PilotMainTrialNct", Family::phase2, Variant::none},
    {84, "correlation-pearson-one", "PearsonOne", Family::correlation, Variant::none},
    {85, "correlation-pearson-two-independent", "PearsonTwoIndependent", Family::correlation, Variant::none},
    {86, "correlation-pearson-two-dependent-common", "PearsonTwoDependentCommon", Family::correlation, Variant::none},
    {87, "correlation-pearson-two-dependent-none", "PearsonTwoDependentNone", Family::correlation, Variant::none},
    {88, "correlation-spearman", "Rank", Family::correlation, Variant::first},
    {89, "correlation-kendall", "Rank", Family::correlation, Variant::second},
    {90, "correlation-point-biserial", "PointBiserial", Family::correlation, Variant::none},
    {91, "reliability-icc", "Icc", Family::correlation, Variant::none},
    {92, "reliability-cronbach-alpha", "CronbachAlpha", Family::correlation, Variant::none},
    {93, "reliability-cronbach-alpha-two", "CronbachAlphaTwo", Family::correlation, Variant::none},
    {94, "agreement-kappa", "Kappa", Family::correlation, Variant::none},
    {95, "agreement-bland-altman", "BlandAltman", Family::correlation, Variant::none},
    {96, "agreement-lin-ccc", "DodCcc", Family::correlation, Variant::none},
    {97, "agreement-deming-regression", "Deming", Family::correlation, Variant::none},
    {98, "regression-linear-slope", "LinearSlope", Family::regression, Variant::none},
    {99, "regression-linear-two-slopes", "LinearTwoSlopes", Family::regression, Variant::none},
    {100, "regression-linear-coefficient", "LinearCoefficient", Family::regression, Variant::none},
    {101, "regression-multiple-r2", "MultipleR2", Family::regression, Variant::none},
    {102, "regression-multiple-r2-increase", "MultipleR2Increase", Family::regression, Variant::none},
    {103, "regression-multiple-r2-random", "MultipleR2Random", Family::regression, Variant::none},
    {104, "regression-logistic", "Logistic", Family::regression, Variant::none},
    {105, "regression-poisson", "Poisson", Family::regression, Variant::none},
    {106, "regression-mediation-cox", "MediationCox", Family::regression, Variant::none},
    {107, "prediction-development-continuous", "DevelopmentContinuous", Family::prediction, Variant::none},
    {108, "prediction-development-binary", "DevelopmentBinary", Family::prediction, Variant::none},
    {109, "prediction-development-survival", "DevelopmentSurvival", Family::prediction, Variant::none},
    {110, "prediction-validation-continuous", "ValidationContinuous", Family::prediction, Variant::none},
    {111, "prediction-validation-binary", "ValidationBinary", Family::prediction, Variant::none},
    {112, "diagnostic-sensitivity", "OneSample", Family::diagnostic, Variant::first},
    {113, "diagnostic-specificity", "OneSample", Family::diagnostic, Variant::second},
    {114, "diagnostic-sensitivity-and-specificity", "Simultaneous", Family::diagnostic, Variant::none},
    {115, "diagnostic-paired-sensitivities", "Paired", Family::diagnostic, Variant::first},
    {116, "diagnostic-paired-specificities", "Paired", Family::diagnostic, Variant::second},
    {117, "diagnostic-two-sensitivities", "TwoIndependent", Family::diagnostic, Variant::first},
    {118, "diagnostic-two-specificities", "TwoIndependent", Family::diagnostic, Variant::second},
    {119, "diagnostic-roc-auc-one", "RocOne", Family::diagnostic, Variant::none},
    {120, "diagnostic-roc-auc-two-paired", "RocTwo", Family::diagnostic, Variant::second},
    {121, "diagnostic-roc-auc-two-independent", "RocTwo", Family::diagnostic, Variant::first},
    {122, "diagnostic-likelihood-ratio", "LikelihoodRatio", Family::diagnostic, Variant::none},
    {123, "diagnostic-mrmc", "Mrmc", Family::diagnostic, Variant::none},
    {124, "composite-win-ratio", "WinRatio", Family::composite, Variant::none},
    {125, "composite-win-ratio-stratified", "WinRatioStratified", Family::composite, Variant::none},
    {126, "phase2-simon-two-stage", "SimonTwoStage", Family::phase2, Variant::none},
    {127, "phase2-three-stage", "ThreeStage", Family::phase2, Variant::none},
    {128, "phase2-fleming-multistage", "Fleming", Family::phase2, Variant::none},
    {129, "phase2-predictive-probability", "PredictiveProbability", Family::phase2, Variant::none},
    {130, "phase2-selection-binary", "phase2::selection::Selection", Family::phase2, Variant::none},
    {131, "phase2-selection-ambiguity", "SelectionAmbiguity", Family::phase2, Variant::none},
    {132, "proportions-low-incidence", "LowIncidence", Family::phase2, Variant::none},
    {133, "bayesian-mean-credible-interval", "BayesianCredibleMean", Family::phase2, Variant::none},
    {134, "epi-matched-case-control-binary", "MatchedCaseControlBinary", Family::epidemiology, Variant::none},
    {135, "epi-matched-case-control-quantitative", "MatchedCaseControlQuantitative", Family::epidemiology, Variant::none},
    {136, "epi-matched-case-control-dupont", "MatchedCaseControlDupont", Family::epidemiology, Variant::none},
    {137, "epi-propensity-stratified", "PropensityStratified", Family::epidemiology, Variant::none},
    {138, "survey-proportion-simple-random", "SurveyProportionSimpleRandom", Family::epidemiology, Variant::none},
    {139, "survey-mean-simple-random", "SurveyMeanSimpleRandom", Family::epidemiology, Variant::none},
    {140, "survey-proportion-stratified", "SurveyProportionStratified", Family::epidemiology, Variant::none},
    {141, "survey-mean-stratified", "SurveyMeanStratified", Family::epidemiology, Variant::none},
    {142, "survey-proportion-cluster", "SurveyProportionCluster", Family::epidemiology, Variant::none},
    {143, "survey-mean-cluster", "SurveyMeanCluster", Family::epidemiology, Variant::none},
    {144, "survey-cluster-two-stage", "SurveyClusterTwoStage", Family::epidemiology, Variant::none},
    {145, "meta-mean-difference", "MetaMeanDifference", Family::meta, Variant::none},
    {146, "meta-paired-means", "MetaPairedMeans", Family::meta, Variant::none},
    {147, "meta-correlation", "MetaCorrelation", Family::meta, Variant::none},
    {148, "meta-odds-ratio", "MetaOddsRatio", Family::meta, Variant::none},
    {149, "variance-one-sample", "VarianceOneSample", Family::variances, Variant::none},
    {150, "variance-ratio", "VarianceRatio", Family::variances, Variant::none},
    {151, "variance-within-subject", "VarianceWithinSubject", Family::variances, Variant::none},
    {152, "variance-within-subject-cv", "VarianceWithinSubjectCv", Family::variances, Variant::none},
    {153, "variance-between-subject", "ComponentVariability", Family::variances, Variant::first},
    {154, "variance-total-replicated", "ComponentVariability", Family::variances, Variant::second},
    {155, "reference-interval-normal", "ReferenceIntervalNormal", Family::variances, Variant::none},
    {156, "reference-interval-nonparametric", "ReferenceIntervalNonparametric", Family::variances, Variant::none},
    {157, "reference-interval-regression", "ReferenceIntervalRegression", Family::variances, Variant::none},
    {158, "capability-cp-interval", "CapabilityInterval", Family::variances, Variant::first},
    {159, "capability-cpk-interval", "CapabilityInterval", Family::variances, Variant::second},
    {160, "tolerance-interval-normal", "ToleranceIntervalNormal", Family::variances, Variant::none},
    {161, "tolerance-interval-nonparametric", "ToleranceIntervalNonparametric", Family::variances, Variant::none},
    {162, "tolerance-limit-gamma", "ToleranceLimitGamma", Family::variances, Variant::none},
    {163, "cluster-multisite-means", "ClusterMultisiteMeans", Family::cluster, Variant::none},
    {164, "cluster-multisite-proportions", "ClusterMultisiteProportions", Family::cluster, Variant::none},
    {165, "pharma-abe-replicate", "AbeReplicate", Family::pharma, Variant::none},
    {166, "pharma-dose-response-continuous", "DoseResponseContinuous", Family::pharma, Variant::none},
    {167, "pharma-dose-response-binary", "DoseResponseBinary", Family::pharma, Variant::none},
    {168, "pharma-dose-response-survival", "DoseResponseSurvival", Family::pharma, Variant::none},
    {169, "pharma-qt-parallel", "QtParallel", Family::pharma, Variant::none},
    {170, "pharma-qt-crossover", "QtCrossover", Family::pharma, Variant::none},
    {171, "pharma-bridging-sensitivity", "BridgingSensitivity", Family::pharma, Variant::none},
    {172, "pharma-bridging-means", "BridgingMeans", Family::pharma, Variant::none},
    {173, "pharma-bridging-proportions", "BridgingProportions", Family::pharma, Variant::none},
    {174, "pharma-population-be", "PopulationBioequivalence", Family::pharma, Variant::none},
    {175, "pharma-individual-be", "IndividualBioequivalence", Family::pharma, Variant::none},
    {176, "pharma-in-vitro-be", "InVitroBioequivalence", Family::pharma, Variant::none},
    {177, "pharma-biosimilar-analytical", "BiosimilarAnalytical", Family::pharma, Variant::none},
    {178, "pharma-williams-med", "RuzadudaMed", Family::pharma, Variant::none},
    {179, "pharma-two-stage-be", "TwoStageBe", Family::pharma, Variant::none},
    {180, "pharma-rsabe-fda", "RsabeFda", Family::pharma, Variant::none},
    {181, "pharma-abel-ema", "AbelEma", Family::pharma, Variant::none},
    {182, "pharma-nti-fda", "NtiFda", Family::pharma, Variant::none},
    {183, "pharma-dose-proportionality", "DoseProportionality", Family::pharma, Variant::none},
    {184, "pharma-gxe-interaction", "GxeInteraction", Family::pharma, Variant::none},
    {185, "pharma-gxg-interaction", "GxgInteraction", Family::pharma, Variant::none},
    {186, "pharma-snp-survival", "SnpSurvival", Family::pharma, Variant::none},
    {187, "pharma-dose-escalation-crm", "CrmKernel", Family::pharma, Variant::none},
    {188, "pharma-dose-escalation-crm-formula", "CrmFormula", Family::pharma, Variant::none},
    {189, "pharma-dose-escalation-tite-crm", "TiteCrmKernel", Family::pharma, Variant::none},
    {190, "pharma-dose-escalation-boin", "BoinKernel", Family::pharma, Variant::none},
}};
// clang-format on

constexpr std::array<std::string_view, 9> modifiers = {
    "posterior_error", "frame",   "multiplicity",     "fdr",       "allocation",
    "nonadherence",    "dropout", "group_sequential", "assurance",
};

}  // namespace

// The folder names are written out by hand and nothing ties them to the enumerator spelling, so
// renaming a folder or an enumerator means editing the matching return here. The view points at a
// string literal, which lives as long as the program, so callers may keep it without copying the
// text. Row 47 of the plan, for example, has Family::categorical and gives "categorical", and its
// method sits under methods/categorical/. The id plays no part in the choice, because its first
// word can differ from the folder.
std::string_view family_folder(Family family) {
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point here when a family is added. A default would silence that warning and let the new
    // family slip by. The cases follow the order of the enum, which is not the order in which
    // families appear in the plan.
    switch (family) {
        // Rows 1 to 24. Their ids start with means, anova or ancova, so cutting an id at its first
        // hyphen does not yield the folder: row 6, anova-one-way-f, belongs here. This is also
        // enumerator 0, so a value-initialised PlannedMethod maps here too; its position of 0
        // tells it from a real row.
        case Family::means:
            return "means";
        // Rows 25 to 41. The prefix proportions- is no proof of this family: row 132,
        // proportions-low-incidence, carries Family::phase2 and so resolves to the phase2 folder.
        case Family::proportions:
            return "proportions";
        // Rows 66 to 81. Rows 75 and 76 both name the type OneSampleWu, so folder and type
        // together do not identify a method; the variant, first for 75 and second for 76, has to
        // be read as well.
        case Family::survival:
            return "survival";
        // Just two rows, 124 and 125. This is the fourth enumerator although its rows come late in
        // the plan, so sorting methods by the enum's numeric value would not reproduce
        // registration order.
        case Family::composite:
            return "composite";
        // Rows 48 to 52. Rate methods for clustered designs are filed by design instead: rows 55
        // and 61 end in -rates but have Family::cluster.
        case Family::rates:
            return "rates";
        // Rows 42 to 47. Rows 45 and 46 have ids that start with ordinal-, yet they resolve to
        // this folder like their neighbours.
        case Family::categorical:
            return "categorical";
        // Fifteen rows in two separate runs, 53 to 65 and 163 to 164. Code that wants a whole
        // family must therefore test the family of each row; stopping at the first row of another
        // family would lose the last two.
        case Family::cluster:
            return "cluster";
        // Rows 84 to 97, whose ids start with correlation-, reliability- or agreement-. Rows 88
        // and 89 share the type Rank and differ in the variant, first for Spearman and second for
        // Kendall.
        case Family::correlation:
            return "correlation";
        // Rows 149 to 162, covering variance-, reference-interval-, capability- and tolerance-
        // ids. Two types here serve two ids each: ComponentVariability at 153 and 154, and
        // CapabilityInterval at 158 and 159.
        case Family::variances:
            return "variances";
        // Rows 112 to 123, with four of the eight types that serve two ids. The variant does not
        // follow from row order: for RocTwo the paired id at 120 is second and the independent id
        // at 121 is first. Read the variant from the row, since counting occurrences of a type
        // would swap these two.
        case Family::diagnostic:
            return "diagnostic";
        // Rows 98 to 106. An id ending in -regression may belong elsewhere: row 69 is survival,
        // row 97 correlation and row 157 variances.
        case Family::regression:
            return "regression";
        // Ten rows in two runs, 82 to 83 and 126 to 133, with ids that start with pilot-, phase2-,
        // proportions- or bayesian-. Row 130 gives its type as phase2::selection::Selection, with
        // namespaces, so code that reads the type field can't assume a bare class name.
        case Family::phase2:
            return "phase2";
        // Rows 165 to 190, the largest family and the tail of the plan. A method appended after
        // them takes position 191 and needs planned_method_count raised first, because an
        // initializer with more rows than the array holds does not compile.
        case Family::pharma:
            return "pharma";
        // Rows 134 to 144. Their ids start with epi- or survey-, and neither prefix is the folder
        // name, which is spelled in full.
        case Family::epidemiology:
            return "epidemiology";
        // Rows 107 to 111. The enumerator comes after pharma and epidemiology although its rows
        // come before theirs, another place where enum order and plan order part.
        case Family::prediction:
            return "prediction";
        // Rows 145 to 148. This is the last enumerator, with value 15; a family added after it
        // would be 16 and would get the empty view below until it had a case of its own.
        case Family::meta:
            return "meta";
    }
    // Reached when the value matches no case. Family has a fixed underlying type of std::uint8_t,
    // so a cast such as static_cast<Family>(16) is a valid value without a name, and control falls
    // out of the switch. The result is a view of length 0, not an error, so a caller that builds a
    // path from it must test for empty first. Without this return, such a value would run off the
    // end of a non-void function, which is undefined behaviour.
    return {};
}

// Look up position p as element p - 1: position 120 is element 119. Valid indexes are 0 to 189,
// and operator[] does not check them. The array's length comes from planned_method_count, so the
// count and the rows must change together; a count larger than the number of rows would compile
// and leave value-initialised rows at the end, with position 0 and an empty id.
const std::array<PlannedMethod, planned_method_count>& catalogue_plan() {
    // The reference stays valid for the whole run. The table is constant-initialised, so it can be
    // read even from static initialisers in other files, whatever order those run in.
    return plan;
}

// The length 9 is written out in the array, here and in the header, so adding or removing a
// modifier means changing all three. Order matters as it does for the methods: "posterior_error"
// is element 0 and "dropout" is element 6. These ids use underscores where the method ids use
// hyphens, so a lookup must use the exact spelling.
const std::array<std::string_view, 9>& modifier_plan() {
    return modifiers;
}

}  // namespace sorvelt::methods
