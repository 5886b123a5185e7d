// Exact reference arithmetic for whole-number float coefficients, shared by
// the property tests and the fuzz target.
#pragma once

#include <cstdint>

#include "solver.h"

__extension__ using Int128 = __int128;

// B² - 4AC of the stored coefficients, exactly; they are whole numbers of
// magnitude at most 2^31, so every product fits in 128 bits.
inline Int128 ExactDiscriminant(float a, float b, float c) {
    const Int128 ia = static_cast<std::int64_t>(a);
    const Int128 ib = static_cast<std::int64_t>(b);
    const Int128 ic = static_cast<std::int64_t>(c);
    return ib * ib - 4 * ia * ic;
}

inline int Sign(Int128 value) {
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
