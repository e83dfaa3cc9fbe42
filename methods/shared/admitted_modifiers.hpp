#pragma once
// The lists of modifiers that methods admit, each one constant shared by
// every method that answers with it. Ids in the modifiers' registration
// order, which every shorter list keeps.

#include <array>
#include <string_view>

namespace sorvelt::admitted {

// Every modifier: the two-sample designs of means and proportions.
inline constexpr std::array<std::string_view, 9> full = {
    "posterior_error", "frame",   "multiplicity",     "fdr",       "allocation",
    "nonadherence",    "dropout", "group_sequential", "assurance",
};

// Two-group designs whose model carries no non-adherence: every modifier
// but nonadherence.
inline constexpr std::array<std::string_view, 8> all_but_nonadherence = {
    "posterior_error", "frame",   "multiplicity",     "fdr",
    "allocation",      "dropout", "group_sequential", "assurance",
};

// Two-arm parallel designs analysed once whose model carries no
// non-adherence: every modifier but nonadherence and group_sequential.
inline constexpr std::array<std::string_view, 7> parallel_single_analysis = {
    "posterior_error", "frame", "multiplicity", "fdr", "allocation", "dropout", "assurance",
};

// Two-arm designs tested once by the normal approximation, with no prior on
// the effect and no multiplicity of their own: the frame, the arms' ratio,
// non-adherence and dropout.
inline constexpr std::array<std::string_view, 4> parallel_frame_allocation = {
    "frame",
    "allocation",
    "nonadherence",
    "dropout",
};

// Designs whose dropout is part of their own model: the arms' ratio alone.
inline constexpr std::array<std::string_view, 1> allocation_only = {"allocation"};

// Designs whose level the multiplicity and false-discovery modifiers share
// out and whose size dropout inflates, with nothing else for a modifier to
// act on.
inline constexpr std::array<std::string_view, 3> level_and_dropout = {
    "multiplicity",
    "fdr",
    "dropout",
};

// Designs with nothing for the other modifiers to act on: dropout alone.
inline constexpr std::array<std::string_view, 1> dropout_only = {"dropout"};

// One-sample designs: no second arm to allocate to, no prior on a contrast.
inline constexpr std::array<std::string_view, 5> one_sample = {
    "frame", "multiplicity", "fdr", "dropout", "group_sequential",
};

// Crossover and within-subject designs, the one-sample rank test among them,
// and one planned contrast of parallel groups.
inline constexpr std::array<std::string_view, 4> crossover = {
    "frame",
    "multiplicity",
    "fdr",
    "dropout",
};

// Parallel designs on a ratio or a scale without the other modifiers' forms.
inline constexpr std::array<std::string_view, 3> parallel_ratio = {
    "frame",
    "allocation",
    "dropout",
};

// Two-arm rank tests: no prior, non-adherence or interim looks in their
// published forms.
inline constexpr std::array<std::string_view, 5> parallel_rank = {
    "frame", "multiplicity", "fdr", "allocation", "dropout",
};

// Designs sized only for the equality test, with the arms' ratio and dropout.
inline constexpr std::array<std::string_view, 2> allocation_and_dropout = {
    "allocation",
    "dropout",
};

// Crossover designs on the log scale.
inline constexpr std::array<std::string_view, 2> frame_and_dropout = {
    "frame",
    "dropout",
};

// Reviews of several studies: the frame, and the level the multiplicity and
// false-discovery modifiers share out; nothing for the others to act on.
inline constexpr std::array<std::string_view, 3> level_and_frame = {
    "frame",
    "multiplicity",
    "fdr",
};

}  // namespace sorvelt::admitted
