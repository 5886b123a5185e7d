// Exact reference arithmetic for whole-number float coefficients, shared by
// the property tests and the fuzz target.
#pragma once

#include <cfloat>
#include <cmath>

#include <solver/solver.h>

// Quad precision, 113 significant bits: long double where it is that wide,
// GCC's __float128 elsewhere (ExactReference.cmake links its library).
#if LDBL_MANT_DIG >= 113
using Quad = long double;
inline Quad SquareRoot(Quad value) {
    return std::sqrt(value);
}
#else
#include <quadmath.h>
__extension__ using Quad = __float128;
inline Quad SquareRoot(Quad value) {
    return sqrtq(value);
}
#endif

// B² - 4AC of the stored coefficients, exactly: they are whole numbers of at
// most 24 significant bits and magnitude at most 2^31, so each product has
// at most 48 significant bits and the difference at most 66 bits, within the
// 113 of a quad-precision number.
inline Quad ExactDiscriminant(float a, float b, float c) {
    const Quad qa = a, qb = b, qc = c;
    return qb * qb - 4 * qa * qc;
}

inline int Sign(Quad value) {
    return (value > 0) - (value < 0);
}

inline int Sign(float value) {
    return (value > 0.0f) - (value < 0.0f);
}

inline RootCase ExactCase(float a, float b, float c) {
    if (a == 0.0f) return b == 0.0f ? RootCase::NoRoot : RootCase::LinearRoot;
    switch (Sign(ExactDiscriminant(a, b, c))) {
        case -1: return RootCase::NegativeDelta;
        case 0: return RootCase::DoubleRoot;
        default: return RootCase::TwoRoots;
    }
}

struct Roots {
    Quad plus, minus;  // (-B + S) / 2A and (-B - S) / 2A
};

// The exact roots of the stored equation, to 113 bits, by formulas that
// never subtract numbers of the same sign.
inline Roots ReferenceRoots(float fa, float fb, float fc) {
    const Quad a = fa, b = fb, c = fc;
    const Quad s = SquareRoot(ExactDiscriminant(fa, fb, fc));
    if (fb > 0) return {2 * c / (-b - s), (-b - s) / (2 * a)};
    if (fb < 0) return {(-b + s) / (2 * a), 2 * c / (-b + s)};
    return {s / (2 * a), -s / (2 * a)};
}

inline bool WithinOneUlp(float root, Quad exact) {
    const float magnitude = std::fabs(root);
    const Quad ulp = std::nextafter(magnitude, INFINITY) - magnitude;
    const Quad error = root - exact;
    return (error < 0 ? -error : error) <= ulp;
}
