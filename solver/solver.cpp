#include "solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

float Rounded(double value) {
    return static_cast<float>(value);
}

}  // namespace

std::int32_t ParseCoefficient(std::string_view text) {
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::size_t i = 0;
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate no further than just past the 32-bit range, so any number of
    // digits is read without overflow.
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit);
    }
    if (negative) return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, limit - 1));
}

RootCase Solve(WorkingValues& values) {
    const double a = values.A;
    const double b = values.B;
    const double c = values.C;
    if (values.A == 0.0f) {
        if (values.B == 0.0f) return RootCase::NoRoot;
        values.X1 = Rounded(-c / b);
        return RootCase::LinearRoot;
    }
    values.Delta = Rounded(std::pow(b, 2.0) - 4.0 * a * c);
    if (values.Delta < 0.0f) return RootCase::NegativeDelta;
    if (values.Delta == 0.0f) {
        values.X1 = Rounded(-b / (2.0 * a));
        return RootCase::DoubleRoot;
    }
    const double s = std::sqrt(static_cast<double>(values.Delta));
    // -B and the root term of the same sign add without cancelling; the other
    // root comes from the product of the roots, C / A, instead of a difference
    // that would lose its digits.
    if (values.B > 0.0f) {
        const double q = -b - s;
        values.X1 = Rounded(2.0 * c / q);
        values.X2 = Rounded(q / (2.0 * a));
    } else if (values.B < 0.0f) {
        const double q = -b + s;
        values.X1 = Rounded(q / (2.0 * a));
        values.X2 = Rounded(2.0 * c / q);
    } else {
        values.X1 = Rounded(s / (2.0 * a));
        values.X2 = Rounded(-s / (2.0 * a));
    }
    return RootCase::TwoRoots;
}
