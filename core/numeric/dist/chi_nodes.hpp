#pragma once
// A 64-point quadrature of the law of s = √(χ²_df/df), the ratio of an
// estimated to the true standard deviation.

#include <array>

namespace sorvelt::dist {

struct ChiNodes {
    std::array<double, 64> nodes;
    // Normalised to sum to 1, which absorbs the truncation of the support
    // and the rule's error.
    std::array<double, 64> weights;
    double ln_const;  // chi_ln_const(df)
    double mass;      // the sum of the raw weights
    double lo;        // 1 − 9.5/√(2·df), or 0 when that is not positive
    double hi;        // 1 + 9.5/√(2·df)
};

// The 64-point Gauss–Legendre rule on [lo, hi] with raw weights
// w_i·(hi − lo)/2·exp((df − 1) ln s_i + C − (df/2)·s_i²). The interval spans
// 9.5 asymptotic standard deviations either side of 1. When the raw weights
// do not sum to a positive finite mass (df near 0, or above about 1e15 where
// the density's terms cancel), every node is the law's point to double
// precision, 0 for df < 1 and 1 otherwise, with weight 1/64.
ChiNodes chi_nodes(double df);

// The chi density exp((df − 1) ln s + ln_const − (df/2)·s²) at s > 0.
double chi_density(double s, double df, double ln_const);

// The chi density at s = 1 + w relative to its value at s = 1, in the centred
// form (df − 1)·log1pmx(w) − w − (df/2)·w² that keeps its digits for any df
// (the terms of the plain form grow like df and cancel).
double chi_density_centred(double w, double df);

}  // namespace sorvelt::dist
