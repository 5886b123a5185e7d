// The arithmetic behind "Calcula Raizes": coefficient texts to numbers, the
// case of the equation A·x² + B·x + C = 0, and its roots in single precision.
#pragma once

#include <cstdint>
#include <string_view>

// The program's working numbers, all single precision, all zero at start.
struct WorkingValues {
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
    float Delta = 0.0f;
    float X1 = 0.0f;
    float X2 = 0.0f;
};

enum class RootCase { NoRoot, LinearRoot, NegativeDelta, DoubleRoot, TwoRoots };

// Decimal whole number at the start of the text: ASCII white space, an
// optional sign, digits up to the first non-digit. No digits give 0; values
// beyond the signed 32-bit range saturate. Independent of the locale.
std::int32_t ParseCoefficient(std::string_view text);

// A coefficient as it is stored: the nearest float, ties to even.
constexpr float StoreCoefficient(std::int32_t value) {
    return static_cast<float>(value);
}

// Classifies the equation held in values.A, B, C and writes only the fields
// its case names: Delta when A != 0, X1 for every case with a root, X2 for two.
RootCase Solve(WorkingValues& values);
