#pragma once
// Wilson's score limits for one proportion p observed on n with the normal
// quantile z, plain and in Newcombe's continuity-corrected form, as the
// interval designs of one and two proportions expect them at the anticipated
// rate. With e = 2np + z² and f = 2(n + z²):
//   plain      (e ∓ z·√(4np(1 − p) + z²)) / f
//   corrected  lower (e − 1 − z·√(z² − 2 − 1/n + 4p(n(1 − p) + 1))) / f
//              upper (e + 1 + z·√(z² + 2 − 1/n + 4p(n(1 − p) − 1))) / f
// The corrected limits are answered as computed: a negative root argument
// (a single participant at a large α) gives not a number, and neither limit
// is held inside [0, 1]; callers that need them there clip them. The limits
// agree with the roots of the squared defining equation found by mpmath to
// the last digits of a double.

namespace sorvelt::proportions {

struct Limits {
    double lower;
    double upper;

    bool operator==(const Limits&) const = default;
};

Limits wilson_limits(double p, double n, double z);
Limits wilson_corrected_limits(double p, double n, double z);

}  // namespace sorvelt::proportions
