/*
 * Builds the Ulvarn object that holds the program's modifiers and methods, and returns it by
 * value. Control runs straight down one function: the caller's modifiers are moved in first, then
 * 190 calls each create one method and hand over its ownership. The order of those calls matters,
 * since a method has to sit at its position in catalogue_plan; the includes are alphabetical and
 * say nothing about it. Eight classes are registered twice with different constructor arguments,
 * so 182 classes make up the 190 entries.
 */
#include "methods/registration.hpp"

#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"
#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"
#include "methods/categorical/proportional_odds/proportional_odds.hpp"
#include "methods/cluster/matched_means/matched_means.hpp"
#include "methods/cluster/matched_proportions/matched_proportions.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"
#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/cluster/parallel_rates/parallel_rates.hpp"
#include "methods/cluster/parallel_survival/parallel_survival.hpp"
#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/cluster/three_level_means/three_level_means.hpp"
#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"
#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/correlation/deming/deming.hpp"
#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/correlation/icc/icc.hpp"
#include "methods/correlation/kappa/kappa.hpp"
#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/correlation/rank/rank.hpp"
#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/diagnostic/paired/paired.hpp"
#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/diagnostic/roc_two/roc_two.hpp"
#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"
#include "methods/epidemiology/survey_mean_cluster/survey_mean_cluster.hpp"
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"
#include "methods/means/ancova/ancova.hpp"
#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"
#include "methods/means/crossover_williams/crossover_williams.hpp"
#include "methods/means/dunnett/dunnett.hpp"
#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/mmrm/mmrm.hpp"
#include "methods/means/multisite/multisite.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/meta/correlation/correlation.hpp"
#include "methods/meta/mean_difference/mean_difference.hpp"
#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/paired_means/paired_means.hpp"
#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"
#include "methods/pharma/boin/boin.hpp"
#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"
#include "methods/pharma/crm/crm.hpp"
#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"
#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/pharma/nti_fda/nti_fda.hpp"
#include "methods/pharma/population_be/population_be.hpp"
#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"
#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/phase2/fleming/fleming.hpp"
#include "methods/phase2/low_incidence/low_incidence.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"
#include "methods/phase2/predictive_probability/predictive_probability.hpp"
#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"
#include "methods/phase2/selection_binary/selection_binary.hpp"
#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/prediction/development_binary/development_binary.hpp"
#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/prediction/development_survival/development_survival.hpp"
#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/prediction/validation_continuous/validation_continuous.hpp"
#include "methods/proportions/cmh_stratified/cmh_stratified.hpp"
#include "methods/proportions/co_primary/co_primary.hpp"
#include "methods/proportions/cochran_armitage/cochran_armitage.hpp"
#include "methods/proportions/crossover_2x2/crossover_2x2.hpp"
#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"
#include "methods/proportions/one_sample_z/one_sample_z.hpp"
#include "methods/proportions/paired_mcnemar_exact/paired_mcnemar_exact.hpp"
#include "methods/proportions/paired_mcnemar_z/paired_mcnemar_z.hpp"
#include "methods/proportions/post_marketing_surveillance/post_marketing_surveillance.hpp"
#include "methods/proportions/rule_of_three/rule_of_three.hpp"
#include "methods/proportions/two_sample_fisher/two_sample_fisher.hpp"
#include "methods/proportions/two_sample_odds_ratio/two_sample_odds_ratio.hpp"
#include "methods/proportions/two_sample_risk_ratio/two_sample_risk_ratio.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/rates/andersen_gill/andersen_gill.hpp"
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/rates/one_poisson/one_poisson.hpp"
#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/regression/logistic/logistic.hpp"
#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/regression/multiple_r2/multiple_r2.hpp"
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/regression/poisson/poisson.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/milestone/milestone.hpp"
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"
#include "methods/survival/rmst/rmst.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/one_sample/one_sample.hpp"
#include "methods/variances/ratio/ratio.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"
#include "methods/variances/within_subject/within_subject.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::methods {

// Takes the modifiers by value because it empties the list: a caller has to move its vector in, as
// unique_ptr elements cannot be copied. To add a method, include its header above, since
// make_unique needs the complete type, and put the call at the method's planned position rather
// than at the end.
Ulvarn ulvarn(std::vector<std::unique_ptr<Modifier>> modifiers) {
    Ulvarn facade;
    // The reference lets each pointer be moved out of the vector. Keep this loop ahead of the
    // register_method calls, so that the modifiers are already in place when the first method
    // arrives. An empty list is fine: the loop does nothing and the methods are still registered.
    for (auto& modifier : modifiers)
        facade.register_modifier(std::move(modifier));
    // Each family registers its methods here, at their positions in
    // catalogue_plan, as they are built.
    facade.register_method(std::make_unique<means::OneSampleMean>());
    // The three two-sample means methods are separate classes rather than one class with a
    // constructor flag, so each has its own header and its own call. Compare OneSampleWu and Rank
    // further down, where a flag tells two entries apart.
    facade.register_method(std::make_unique<means::TwoSampleMeansPooled>());
    facade.register_method(std::make_unique<means::TwoSampleMeansWelch>());
    facade.register_method(std::make_unique<means::TwoSampleMeansKnownVariance>());
    // The class is named RatioOfMeansLogNormal and its directory ratio_lognormal. Class names and
    // paths do not map onto each other word for word, so look for the namespace first and then the
    // nearest directory.
    facade.register_method(std::make_unique<means::RatioOfMeansLogNormal>());
    facade.register_method(std::make_unique<means::OneWayAnovaF>());
    facade.register_method(std::make_unique<means::FactorialAnovaF>());
    facade.register_method(std::make_unique<means::Ancova>());
    // The three crossover entries of the means family stand together here. The word "difference"
    // is in the header's name but not in that of Crossover2x2, while the ratio version carries its
    // suffix in both.
    facade.register_method(std::make_unique<means::Crossover2x2>());
    facade.register_method(std::make_unique<means::Crossover2x2Ratio>());
    facade.register_method(std::make_unique<means::CrossoverRuzaduda>());
    // This is the means version. The directory called dunnett_vs_control belongs to the
    // proportions family, whose class is DunnettProportions, so a search for the directory name
    // leads to the other method.
    facade.register_method(std::make_unique<means::DunnettVsControl>());
    facade.register_method(std::make_unique<means::TukeyAllPairs>());
    facade.register_method(std::make_unique<means::PlannedContrast>());
    facade.register_method(std::make_unique<means::WilcoxonSignedRank>());
    // Not to be confused with categorical::OrdinalMannWhitney, which is a type of its own with its
    // own entry in the categorical block.
    facade.register_method(std::make_unique<means::MannWhitney>());
    facade.register_method(std::make_unique<means::KruskalWallis>());
    facade.register_method(std::make_unique<means::VanElteren>());
    facade.register_method(std::make_unique<means::RepeatedMeasuresAnova>());
    // A different type from cluster::ClusterMultisiteMeans, which is registered much later, just
    // ahead of the pharma block. A change meant for both has to be made in two places.
    facade.register_method(std::make_unique<means::MultisiteMeans>());
    facade.register_method(std::make_unique<means::QolTimeSeries>());
    // The proportions family has its own co-primary class, CoPrimaryBinaryEndpoints, so this entry
    // does not stand for both kinds of endpoint.
    facade.register_method(std::make_unique<means::CoPrimaryEndpoints>());
    facade.register_method(std::make_unique<means::Mmrm>());
    // Last of the 24 means entries. The family is one unbroken run, but a new means method still
    // goes where catalogue_plan has it, which need not be after this line.
    facade.register_method(std::make_unique<means::RateOfChange>());
    // Start of the 17 proportions entries. The one-sample z test comes first and its exact
    // counterpart fourth, with two two-sample classes between them, which shows that similar
    // methods are not necessarily neighbours. Do not tidy the list by topic.
    facade.register_method(std::make_unique<proportions::OneProportionZ>());
    facade.register_method(std::make_unique<proportions::TwoProportionsZ>());
    facade.register_method(std::make_unique<proportions::TwoProportionsRiskRatio>());
    facade.register_method(std::make_unique<proportions::OneProportionExact>());
    facade.register_method(std::make_unique<proportions::TwoProportionsFisher>());
    facade.register_method(std::make_unique<proportions::TwoProportionsOddsRatio>());
    // Here the z and exact versions do stand side by side, unlike the one-sample pair above. They
    // are two classes, so replacing one leaves the other untouched.
    facade.register_method(std::make_unique<proportions::PairedMcNemarZ>());
    facade.register_method(std::make_unique<proportions::PairedMcNemarExact>());
    // The family prefix in the class name keeps it apart from means::Crossover2x2 even where the
    // namespace is left out of a message or a search.
    facade.register_method(std::make_unique<proportions::ProportionsCrossover2x2>());
    // The cohort class goes with the plain vaccine_efficacy directory; the case-control class has
    // a directory that spells out its design.
    facade.register_method(std::make_unique<proportions::VaccineEfficacyCohort>());
    facade.register_method(std::make_unique<proportions::VaccineEfficacyCaseControl>());
    facade.register_method(std::make_unique<proportions::CmhStratified>());
    facade.register_method(std::make_unique<proportions::CoPrimaryBinaryEndpoints>());
    facade.register_method(std::make_unique<proportions::CochranArmitageTrend>());
    facade.register_method(std::make_unique<proportions::PostMarketingSurveillance>());
    facade.register_method(std::make_unique<proportions::RuleOfThree>());
    facade.register_method(std::make_unique<proportions::DunnettProportions>());
    // Start of the six categorical entries. They take no constructor arguments, and each has one
    // header of its own among the includes.
    facade.register_method(std::make_unique<categorical::MarginalHomogeneity>());
    facade.register_method(std::make_unique<categorical::ChiSquareGoodnessOfFit>());
    facade.register_method(std::make_unique<categorical::ChiSquareIndependence>());
    facade.register_method(std::make_unique<categorical::ProportionalOdds>());
    facade.register_method(std::make_unique<categorical::OrdinalMannWhitney>());
    facade.register_method(std::make_unique<categorical::CarryoverCrossover>());
    // Start of the five rates entries, which run from the one-sample case through the two-sample
    // difference and ratio to the negative binomial and Andersen-Gill classes.
    facade.register_method(std::make_unique<rates::OnePoissonRate>());
    facade.register_method(std::make_unique<rates::TwoPoissonDifference>());
    // One entry covers all six test statistics of this method, because the statistic is an input
    // of its schema, "method", and not a constructor argument. Adding a statistic therefore
    // changes the class and its schema, but not this list.
    facade.register_method(std::make_unique<rates::TwoPoissonRatio>());
    facade.register_method(std::make_unique<rates::NegativeBinomialRatio>());
    facade.register_method(std::make_unique<rates::AndersenGill>());
    // Start of the first 13 cluster entries. The family is split: its two multisite classes are
    // registered after the variances block, so a count taken here alone comes out two short of the
    // 15 cluster headers.
    facade.register_method(std::make_unique<cluster::ClusterParallelMeans>());
    facade.register_method(std::make_unique<cluster::ClusterParallelProportions>());
    facade.register_method(std::make_unique<cluster::ClusterParallelRates>());
    facade.register_method(std::make_unique<cluster::ClusterParallelSurvival>());
    // The matched designs come as a means and proportions pair, where the parallel designs above
    // also have rates and survival classes.
    facade.register_method(std::make_unique<cluster::ClusterMatchedMeans>());
    facade.register_method(std::make_unique<cluster::ClusterMatchedProportions>());
    // Three outcomes for the stepped-wedge design: means, proportions and rates. Each outcome is a
    // class of its own, so there is no shared entry that would pick up a fourth.
    facade.register_method(std::make_unique<cluster::ClusterSteppedWedgeMeans>());
    facade.register_method(std::make_unique<cluster::ClusterSteppedWedgeProportions>());
    facade.register_method(std::make_unique<cluster::ClusterSteppedWedgeRates>());
    facade.register_method(std::make_unique<cluster::ClusterPartiallyNestedMeans>());
    facade.register_method(std::make_unique<cluster::ClusterPartiallyNestedProportions>());
    facade.register_method(std::make_unique<cluster::ClusterThreeLevelMeans>());
    facade.register_method(std::make_unique<cluster::ClusterThreeLevelProportions>());
    // Start of the 16 survival entries, which come from 15 classes because OneSampleWu appears
    // twice.
    facade.register_method(std::make_unique<survival::LogrankExponential>());
    facade.register_method(std::make_unique<survival::LogrankSchoenfeld>());
    facade.register_method(std::make_unique<survival::LogrankStratified>());
    facade.register_method(std::make_unique<survival::CoxRegression>());
    facade.register_method(std::make_unique<survival::OneSampleExponential>());
    // The log-rank classes are not kept together: CoxRegression and OneSampleExponential stand
    // between LogrankStratified and this one. Moving it up beside the others would change its
    // place in the registration order.
    facade.register_method(std::make_unique<survival::LogrankFreedman>());
    facade.register_method(std::make_unique<survival::LogrankPiecewise>());
    facade.register_method(std::make_unique<survival::WeightedLogrank>());
    facade.register_method(std::make_unique<survival::CompetingRisks>());
    // The same class is built once for each flag value, giving two independent objects. If both
    // lines passed the same flag, one configuration would be entered twice and the other would be
    // missing, and the compiler would not object.
    facade.register_method(std::make_unique<survival::OneSampleWu>(VariantFlag::first));
    facade.register_method(std::make_unique<survival::OneSampleWu>(VariantFlag::second));
    facade.register_method(std::make_unique<survival::Rmst>());
    facade.register_method(std::make_unique<survival::Milestone>());
    facade.register_method(std::make_unique<survival::AverageHazardRatio>());
    facade.register_method(std::make_unique<survival::MaxCombo>());
    facade.register_method(std::make_unique<survival::CureLogrank>());
    // Two phase2 entries stand here, between survival and correlation, apart from the other eight,
    // which follow the composite block. The namespace therefore does not tell where in the list a
    // method is found.
    facade.register_method(std::make_unique<phase2::PilotMainTrialUcl>());
    facade.register_method(std::make_unique<phase2::PilotMainTrialNct>());
    // Start of the 14 correlation entries, made from 13 classes. The four Pearson classes lead,
    // one for a single correlation and three for comparing two.
    facade.register_method(std::make_unique<correlation::PearsonOne>());
    facade.register_method(std::make_unique<correlation::PearsonTwoIndependent>());
    // The two dependent designs differ by the last word of the class name alone, Common or None.
    // Check that word when copying a line, as either choice compiles.
    facade.register_method(std::make_unique<correlation::PearsonTwoDependentCommon>());
    facade.register_method(std::make_unique<correlation::PearsonTwoDependentNone>());
    // Registered twice like OneSampleWu, with the flag as the one difference between the two
    // objects. The meaning of first and second is set by the class and is not the same thing from
    // one class to the next.
    facade.register_method(std::make_unique<correlation::Rank>(VariantFlag::first));
    facade.register_method(std::make_unique<correlation::Rank>(VariantFlag::second));
    facade.register_method(std::make_unique<correlation::PointBiserial>());
    facade.register_method(std::make_unique<correlation::Icc>());
    facade.register_method(std::make_unique<correlation::CronbachAlpha>());
    facade.register_method(std::make_unique<correlation::CronbachAlphaTwo>());
    facade.register_method(std::make_unique<correlation::Kappa>());
    facade.register_method(std::make_unique<correlation::BlandAltman>());
    facade.register_method(std::make_unique<correlation::DodCcc>());
    facade.register_method(std::make_unique<correlation::Deming>());
    // Start of the nine regression entries: three linear ones, three on multiple R², then the
    // logistic, Poisson and Cox mediation classes.
    facade.register_method(std::make_unique<regression::LinearSlope>());
    facade.register_method(std::make_unique<regression::LinearTwoSlopes>());
    facade.register_method(std::make_unique<regression::LinearCoefficient>());
    facade.register_method(std::make_unique<regression::MultipleR2>());
    facade.register_method(std::make_unique<regression::MultipleR2Increase>());
    facade.register_method(std::make_unique<regression::MultipleR2Random>());
    facade.register_method(std::make_unique<regression::Logistic>());
    // A regression class, separate from the Poisson methods in the rates family. TwoPoissonRatio
    // offers a Poisson-regression statistic of its own and is not reached through this entry.
    facade.register_method(std::make_unique<regression::Poisson>());
    facade.register_method(std::make_unique<regression::MediationCox>());
    // Start of the five prediction entries. Development has continuous, binary and survival
    // classes; validation has continuous and binary ones.
    facade.register_method(std::make_unique<prediction::DevelopmentContinuous>());
    facade.register_method(std::make_unique<prediction::DevelopmentBinary>());
    facade.register_method(std::make_unique<prediction::DevelopmentSurvival>());
    facade.register_method(std::make_unique<prediction::ValidationContinuous>());
    facade.register_method(std::make_unique<prediction::ValidationBinary>());
    // Start of the 12 diagnostic entries, made from eight classes. The Measure argument is fixed
    // at construction, so sensitivity and specificity become two methods rather than one method
    // with an input. Each such pair lists sensitivity first.
    facade.register_method(std::make_unique<diagnostic::OneSample>(diagnostic::Measure::sensitivity));
    facade.register_method(std::make_unique<diagnostic::OneSample>(diagnostic::Measure::specificity));
    // Takes no Measure, unlike the classes around it, and so has a single entry.
    facade.register_method(std::make_unique<diagnostic::Simultaneous>());
    // The same enum serves OneSample, Paired and TwoIndependent, so a further measure would need
    // its own line for each of the three classes.
    facade.register_method(std::make_unique<diagnostic::Paired>(diagnostic::Measure::sensitivity));
    facade.register_method(std::make_unique<diagnostic::Paired>(diagnostic::Measure::specificity));
    facade.register_method(std::make_unique<diagnostic::TwoIndependent>(diagnostic::Measure::sensitivity));
    facade.register_method(std::make_unique<diagnostic::TwoIndependent>(diagnostic::Measure::specificity));
    facade.register_method(std::make_unique<diagnostic::RocOne>());
    // This pair is told apart by RocDesign, not by Measure. The paired design comes first,
    // matching the order of the Paired and TwoIndependent classes above.
    facade.register_method(std::make_unique<diagnostic::RocTwo>(diagnostic::RocDesign::paired));
    facade.register_method(std::make_unique<diagnostic::RocTwo>(diagnostic::RocDesign::independent));
    facade.register_method(std::make_unique<diagnostic::LikelihoodRatio>());
    facade.register_method(std::make_unique<diagnostic::Mrmc>());
    // The two composite entries, plain and stratified, are separate classes with separate headers.
    facade.register_method(std::make_unique<composite::WinRatio>());
    facade.register_method(std::make_unique<composite::WinRatioStratified>());
    // The phase2 family resumes here with eight entries, which with the two pilot classes makes
    // the ten that its headers suggest.
    facade.register_method(std::make_unique<phase2::SimonTwoStage>());
    facade.register_method(std::make_unique<phase2::ThreeStage>());
    facade.register_method(std::make_unique<phase2::Fleming>());
    facade.register_method(std::make_unique<phase2::PredictiveProbability>());
    // This class sits one namespace deeper, in phase2::selection, and LowIncidence below does
    // likewise in phase2::low_incidence. Their neighbours are directly in phase2, so the inner
    // qualifier cannot be copied from one line to the next.
    facade.register_method(std::make_unique<phase2::selection::Selection>());
    facade.register_method(std::make_unique<phase2::SelectionAmbiguity>());
    facade.register_method(std::make_unique<phase2::low_incidence::LowIncidence>());
    facade.register_method(std::make_unique<phase2::BayesianCredibleMean>());
    // Start of the 11 epidemiology entries. Three matched case-control classes are registered
    // while the includes have two matched headers, so one header has to serve more than one class.
    // Removing an include because its class seems gone can break another line.
    facade.register_method(std::make_unique<epidemiology::MatchedCaseControlBinary>());
    facade.register_method(std::make_unique<epidemiology::MatchedCaseControlQuantitative>());
    facade.register_method(std::make_unique<epidemiology::MatchedCaseControlDupont>());
    facade.register_method(std::make_unique<epidemiology::PropensityStratified>());
    // The survey entries go design by design, simple random, stratified and cluster, each with the
    // proportion before the mean. The two-stage cluster class follows on its own without such a
    // pair.
    facade.register_method(std::make_unique<epidemiology::SurveyProportionSimpleRandom>());
    facade.register_method(std::make_unique<epidemiology::SurveyMeanSimpleRandom>());
    facade.register_method(std::make_unique<epidemiology::SurveyProportionStratified>());
    facade.register_method(std::make_unique<epidemiology::SurveyMeanStratified>());
    facade.register_method(std::make_unique<epidemiology::SurveyProportionCluster>());
    facade.register_method(std::make_unique<epidemiology::SurveyMeanCluster>());
    facade.register_method(std::make_unique<epidemiology::SurveyClusterTwoStage>());
    // The four meta entries repeat the family in the class name, which keeps MetaCorrelation and
    // MetaOddsRatio distinct from similarly named classes elsewhere.
    facade.register_method(std::make_unique<meta::MetaMeanDifference>());
    facade.register_method(std::make_unique<meta::MetaPairedMeans>());
    facade.register_method(std::make_unique<meta::MetaCorrelation>());
    facade.register_method(std::make_unique<meta::MetaOddsRatio>());
    // Start of the 14 variances entries, made from 12 classes: ComponentVariability and
    // CapabilityInterval each appear twice.
    facade.register_method(std::make_unique<variances::VarianceOneSample>());
    facade.register_method(std::make_unique<variances::VarianceRatio>());
    facade.register_method(std::make_unique<variances::VarianceWithinSubject>());
    facade.register_method(std::make_unique<variances::VarianceWithinSubjectCv>());
    // Two objects of one class, as with Rank. VariantFlag is shared by four classes in this list,
    // so renaming or reordering its values touches survival, correlation and variances together.
    facade.register_method(std::make_unique<variances::ComponentVariability>(VariantFlag::first));
    facade.register_method(std::make_unique<variances::ComponentVariability>(VariantFlag::second));
    // The reference-interval classes run normal, nonparametric, regression; the tolerance classes
    // below also start with normal and nonparametric but end with a gamma limit.
    facade.register_method(std::make_unique<variances::ReferenceIntervalNormal>());
    facade.register_method(std::make_unique<variances::ReferenceIntervalNonparametric>());
    facade.register_method(std::make_unique<variances::ReferenceIntervalRegression>());
    // Splits the reference intervals from the tolerance intervals. Both flag values are needed
    // here too, and each line creates its own object.
    facade.register_method(std::make_unique<variances::CapabilityInterval>(VariantFlag::first));
    facade.register_method(std::make_unique<variances::CapabilityInterval>(VariantFlag::second));
    facade.register_method(std::make_unique<variances::ToleranceIntervalNormal>());
    facade.register_method(std::make_unique<variances::ToleranceIntervalNonparametric>());
    facade.register_method(std::make_unique<variances::ToleranceLimitGamma>());
    // The remaining two cluster entries. They are registered here and not with the other 13, so
    // someone who moves them up to tidy the family shifts the position of each method in between.
    facade.register_method(std::make_unique<cluster::ClusterMultisiteMeans>());
    facade.register_method(std::make_unique<cluster::ClusterMultisiteProportions>());
    // Start of the 26 pharma entries, the longest run in the list. Each has one header among the
    // includes, and none takes a constructor argument.
    facade.register_method(std::make_unique<pharma::AbeReplicate>());
    // Three dose-response classes, one for each kind of outcome: continuous, binary and survival.
    facade.register_method(std::make_unique<pharma::DoseResponseContinuous>());
    facade.register_method(std::make_unique<pharma::DoseResponseBinary>());
    facade.register_method(std::make_unique<pharma::DoseResponseSurvival>());
    // The parallel design is registered before the crossover one, the reverse of the alphabetical
    // order in which their headers are included.
    facade.register_method(std::make_unique<pharma::QtParallel>());
    facade.register_method(std::make_unique<pharma::QtCrossover>());
    facade.register_method(std::make_unique<pharma::BridgingSensitivity>());
    facade.register_method(std::make_unique<pharma::BridgingMeans>());
    facade.register_method(std::make_unique<pharma::BridgingProportions>());
    // These three class names spell out Bioequivalence where the directories shorten it to be, as
    // in population_be. TwoStageBe below keeps the short form, so neither spelling finds them all.
    facade.register_method(std::make_unique<pharma::PopulationBioequivalence>());
    facade.register_method(std::make_unique<pharma::IndividualBioequivalence>());
    facade.register_method(std::make_unique<pharma::InVitroBioequivalence>());
    facade.register_method(std::make_unique<pharma::BiosimilarAnalytical>());
    // Shares part of its name with means::CrossoverRuzaduda but is another class in another
    // family.
    facade.register_method(std::make_unique<pharma::RuzadudaMed>());
    facade.register_method(std::make_unique<pharma::TwoStageBe>());
    facade.register_method(std::make_unique<pharma::RsabeFda>());
    facade.register_method(std::make_unique<pharma::AbelEma>());
    facade.register_method(std::make_unique<pharma::NtiFda>());
    facade.register_method(std::make_unique<pharma::DoseProportionality>());
    facade.register_method(std::make_unique<pharma::GxeInteraction>());
    facade.register_method(std::make_unique<pharma::GxgInteraction>());
    facade.register_method(std::make_unique<pharma::SnpSurvival>());
    // The last four entries. CrmKernel, TiteCrmKernel and BoinKernel carry a Kernel suffix that
    // their headers lack, while CrmFormula has a directory that matches its name.
    facade.register_method(std::make_unique<pharma::CrmKernel>());
    facade.register_method(std::make_unique<pharma::CrmFormula>());
    facade.register_method(std::make_unique<pharma::TiteCrmKernel>());
    facade.register_method(std::make_unique<pharma::BoinKernel>());
    // Returning the local by name builds it in place or moves it, so the registered objects are
    // not copied and ownership passes to the caller. An exception from one of the calls above
    // would destroy the partly filled object and return nothing.
    return facade;
}

}  // namespace sorvelt::methods
