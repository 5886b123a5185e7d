// Exact reference arithmetic for whole-number float coefficients, shared by
// the property tests and the fuzz target.
#pragma once

#include "solver.h"

__extension__ using Quad = __float128;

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
