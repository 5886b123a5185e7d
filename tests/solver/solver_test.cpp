/*
 * Checks the solver against tables of worked cases, and the rounding of stored coefficients with
 * single values. A solver row takes the full path from three texts through parsing and storing to
 * Solve, then compares the returned case, Delta and both roots. The result fields start at a
 * marker value, so a field written in the wrong case fails as surely as a wrong root. Parser rows
 * check the number read from one text, including very long ones. Floats are compared exactly,
 * without a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <solver/solver.h>

#include "../support/RowName.h"

namespace {

using table::PrintTo;

// Exactly representable in a float and not a result any row expects. Zero would not do, since a
// double root gives a Delta of 0.
constexpr float kUntouched = 123.25f;

WorkingValues Untouched() {
    return {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
}

// Overwrites A, B and C, so only Delta, X1 and X2 still hold the marker when Solve starts.
RootCase SolveTexts(WorkingValues& values, const char* a, const char* b, const char* c) {
    values.A = StoreCoefficient(ParseCoefficient(a));
    values.B = StoreCoefficient(ParseCoefficient(b));
    values.C = StoreCoefficient(ParseCoefficient(c));
    return Solve(values);
}

struct SolveCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    RootCase expected;
    std::optional<float> delta;  // nullopt: Solve must leave the field alone
    std::optional<float> x1;
    std::optional<float> x2;
};

// GoogleTest finds this overload through the namespace of SolveCase and shows the three texts when
// a row fails.
void PrintTo(const SolveCase& test, std::ostream* out) {
    *out << test.a << ", " << test.b << ", " << test.c;
}

class SolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, DocumentedCase) {
    const SolveCase& test = GetParam();
    WorkingValues values = Untouched();
    EXPECT_EQ(SolveTexts(values, test.a, test.b, test.c), test.expected);
    // An empty optional turns into the marker, so one comparison covers both "has this value" and
    // "was not written".
    EXPECT_EQ(values.Delta, test.delta.value_or(kUntouched));
    EXPECT_EQ(values.X1, test.x1.value_or(kUntouched));
    EXPECT_EQ(values.X2, test.x2.value_or(kUntouched));
}

// Empty braces mean the field stays unwritten, not zero. X1 is the root with +s, not the larger
// one: for -1, 0, 4 Delta is 16 and s is 4, so X1 = 4 / -2 = -2 and X2 = 2.
const SolveCase kSolveCases[] = {
    {"Letters", "A", "B", "C", RootCase::NoRoot, {}, {}, {}},
    {"AllZero", "0", "0", "0", RootCase::NoRoot, {}, {}, {}},
    {"OnlyC", "0", "0", "5", RootCase::NoRoot, {}, {}, {}},
    {"FirstDegree", "0", "2", "-4", RootCase::LinearRoot, {}, 2.0f, {}},
    {"TwoWholeRoots", "1", "-3", "2", RootCase::TwoRoots, 1.0f, 2.0f, 1.0f},
    {"NegativeA", "-1", "0", "4", RootCase::TwoRoots, 16.0f, -2.0f, 2.0f},
    {"DoubleRoot", "1", "2", "1", RootCase::DoubleRoot, 0.0f, -1.0f, {}},
    {"DoubleRootOfTwoA", "2", "-4", "2", RootCase::DoubleRoot, 0.0f, 1.0f, {}},
    {"NegativeDelta", "1", "0", "1", RootCase::NegativeDelta, -4.0f, {}, {}},
    {"RootsOfTwo", "1", "0", "-2", RootCase::TwoRoots, 8.0f, 1.41421353816986083984375f, -1.41421353816986083984375f},
    {"IrrationalRoots", "3", "1", "-1", RootCase::TwoRoots, 13.0f, 0.4342585504055023193359375f,
     -0.767591893672943115234375f},
    {"DecimalCut", "2.9", "0", "-8", RootCase::TwoRoots, 64.0f, 2.0f, -2.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, SolveTest, ::testing::ValuesIn(kSolveCases), RowName());

TEST(Solve, StoresTheNearestFloat) {
    EXPECT_EQ(ParseCoefficient("16777217"), 16777217);
    EXPECT_EQ(StoreCoefficient(16777217), 16777216.0f);  // tie, to even
    EXPECT_EQ(StoreCoefficient(16777219), 16777220.0f);  // tie, to even
    // Floats just below 2^31 are 128 apart, so the largest integer rounds up to 2^31, which no
    // longer fits a signed 32-bit integer.
    EXPECT_EQ(StoreCoefficient(std::numeric_limits<std::int32_t>::max()), 2147483648.0f);
}

std::string Repeated(char c, std::size_t count, const std::string& tail = "") {
    return std::string(count, c) + tail;
}

struct Parse {
    const char* name;
    // A std::string carries its length, so a text may contain a NUL byte.
    std::string text;
    std::int32_t expected;
};

class ParseCoefficientTest : public ::testing::TestWithParam<Parse> {};

TEST_P(ParseCoefficientTest, ReadsTheLeadingWholeNumber) {
    EXPECT_EQ(ParseCoefficient(GetParam().text), GetParam().expected);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// Texts this long would overflow 64 bits if the parser did not clamp after each digit.
constexpr std::size_t kMegabyte = 1 << 20;

// The limits differ by sign: "2147483648" reaches the parser's limit of 2^31 and comes back one
// lower, while "-2147483648" is returned as it is. Literals are split after an escape because a
// following digit would join it: "\0" before "34" would become the octal escape \034.
const Parse kParses[] = {
    {"DecimalStops", "2.9", 2},
    {"SpaceBeforeLetterAfter", "  -7x", -7},
    {"PlusSign", "+5", 5},
    {"ExponentStops", "1e3", 1},
    {"Letters", "abc", 0},
    {"Empty", "", 0},
    {"SignAlone", "-", 0},
    {"SpaceAfterSign", "- 5", 0},
    {"TwoSigns", "+-5", 0},
    {"LetterFirst", "x12", 0},
    {"LeadingZeros", "00012", 12},
    {"MinusZero", "-0", 0},
    {"EveryWhiteSpace", " \t\n\v\f\r42", 42},
    {"Largest", "2147483647", kMax},
    {"OneAboveLargest", "2147483648", kMax},
    {"FarAboveLargest", "99999999999", kMax},
    {"Smallest", "-2147483648", kMin},
    {"OneBelowSmallest", "-2147483649", kMin},
    {"ThousandNines", Repeated('9', 1000), kMax},
    {"ThousandNinesNegative", Repeated('-', 1, Repeated('9', 1000)), kMin},
    {"ThousandZeros", Repeated('0', 1000, "17"), 17},
    {"MegabyteOfSevens", Repeated('7', kMegabyte), kMax},
    {"MegabyteOfSpaces", Repeated(' ', kMegabyte, "-3"), -3},
    // Bytes of 0x80 and above are never white space, sign or digit, even
    // where the locale would call 0xA0 a space.
    {"NoBreakSpace",
     "\xA0"
     "5",
     0},
    {"NextLine",
     "\x85"
     "5",
     0},
    {"Superscript", "5\xB2", 5},
    {"HighBytes", "\xFF\xFE", 0},
    {"NulStops",
     std::string("12\0"
                 "34",
                 5),
     12},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseCoefficientTest, ::testing::ValuesIn(kParses), RowName());

}  // namespace
