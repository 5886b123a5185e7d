// Properties of Solve over many coefficients, against exact arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "exact_reference.h"
#include <solver/solver.h>

namespace {

// Holds the coefficients as already stored, so Solve and the exact reference start from the same
// rounded floats.
struct Triple {
    float a, b, c;
};

// Up to this bound a float holds every whole number, so StoreCoefficient changes nothing.
constexpr std::int32_t kTwo24 = 1 << 24;

// The fixed seed makes a failure repeatable with the same library. Braces evaluate left to right,
// so a, b and c are drawn in that order.
std::vector<Triple> RandomTriples(std::int32_t bound, int count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int32_t> coefficient(-bound, bound);
    std::vector<Triple> triples;
    for (int i = 0; i < count; ++i) {
        triples.push_back({StoreCoefficient(coefficient(random)), StoreCoefficient(coefficient(random)),
                           StoreCoefficient(coefficient(random))});
    }
    return triples;
}

// A = 1, B = 2k, C = k² + d: a double root for d = 0, and a discriminant of
// ±4 either side of it, where a rounding slip would change the case.
std::vector<Triple> NearDoubleRoots() {
    std::vector<Triple> triples;
    for (std::int64_t centre : {std::int64_t{1} << 12, std::int64_t{1} << 23}) {
        // The 64-bit k keeps k * k exact near 2^46. Casting to float may still round C, so callers
        // must judge the stored triple with ExactCase, not by d.
        for (std::int64_t k = centre - 64; k <= centre + 64; ++k) {
            for (int d : {-1, 0, 1}) {
                triples.push_back({1.0f, static_cast<float>(2 * k), static_cast<float>(k * k + d)});
                // Negating all three coefficients leaves the discriminant at -4d but takes Solve
                // through a negative A.
                triples.push_back({-1.0f, static_cast<float>(-2 * k), static_cast<float>(-(k * k + d))});
            }
        }
    }
    return triples;
}

// Roots whose textbook formula cancels to nothing, or to a wrong value.
const std::vector<Triple> kCancelling = {
    {1.0f, 100000.0f, 1.0f},
    {1.0f, 10000.0f, 1.0f},
    {1.0f, -100000.0f, 1.0f},
    {1.0f, StoreCoefficient(1826253209), -1.0f},
    {-3.0f, StoreCoefficient(-2147483647), 5.0f},
};

// With coefficients up to 2^24, B² is at most 2^48 and 4AC at most 2^50, so Solve's double
// difference is exact and the case must match for every triple.
TEST(SolveProperty, CaseMatchesExactDiscriminantUpTo2To24) {
    std::vector<Triple> triples = RandomTriples(kTwo24, 200000, 20261222);
    const std::vector<Triple> family = NearDoubleRoots();
    triples.insert(triples.end(), family.begin(), family.end());
    for (const Triple& t : triples) {
        WorkingValues values{t.a, t.b, t.c};
        ASSERT_EQ(Solve(values), ExactCase(t.a, t.b, t.c)) << t.a << " " << t.b << " " << t.c;
    }
}

TEST(SolveProperty, DeltaHasTheExactSignFor32BitCoefficients) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    std::vector<Triple> triples = RandomTriples(max, 200000, 7);
    for (float big : {2147483648.0f, -2147483648.0f}) {
        triples.push_back({big, big, big});
        triples.push_back({big, big, -big});
        triples.push_back({big, 0.0f, big});
        // For big = 2^31 the discriminant 2^62 - 2^31 rounds to 2^62 as a float, so its root
        // equals B and only the sign of Delta is still exact.
        triples.push_back({1.0f, big, big / 4});
    }
    for (const Triple& t : triples) {
        // Solve does not write Delta when A is zero, so there is nothing to compare.
        if (t.a == 0.0f) continue;
        WorkingValues values{t.a, t.b, t.c};
        Solve(values);
        ASSERT_EQ(Sign(values.Delta), Sign(ExactDiscriminant(t.a, t.b, t.c))) << t.a << " " << t.b << " " << t.c;
        ASSERT_TRUE(std::isfinite(values.X1) && std::isfinite(values.X2));
    }
}

TEST(SolveProperty, RootsAreWithinOneUlpOfTheExactRoots) {
    std::vector<Triple> triples = RandomTriples(kTwo24, 200000, 99);
    // In so small a range B is zero about once in 201 draws, which reaches Solve's separate branch
    // for B = 0.
    const std::vector<Triple> small = RandomTriples(100, 20000, 5);
    const std::vector<Triple> family = NearDoubleRoots();
    for (const auto* extra : {&small, &family, &kCancelling}) {
        triples.insert(triples.end(), extra->begin(), extra->end());
    }
    int checked = 0;
    for (const Triple& t : triples) {
        WorkingValues values{t.a, t.b, t.c};
        if (Solve(values) != RootCase::TwoRoots) continue;
        const Roots exact = ReferenceRoots(t.a, t.b, t.c);
        ASSERT_TRUE(WithinOneUlp(values.X1, exact.plus)) << t.a << " " << t.b << " " << t.c;
        ASSERT_TRUE(WithinOneUlp(values.X2, exact.minus)) << t.a << " " << t.b << " " << t.c;
        ++checked;
    }
    // Guards against a loop that skips nearly everything: about 63 in 100 uniform triples have a
    // positive discriminant.
    EXPECT_GT(checked, 100000);
}

// Delta, 10^10 - 4, rounds to 10^10 as a float, so s is 100000 and -B + s would be 0. Solve takes
// q = -200000 and gets X1 = 2 / q = -0.00001.
TEST(SolveProperty, CancellingRootsKeepTheirDigits) {
    WorkingValues values{1.0f, 100000.0f, 1.0f};
    ASSERT_EQ(Solve(values), RootCase::TwoRoots);
    EXPECT_EQ(values.X1, -1.0000000001e-5f);  // not 0
    EXPECT_EQ(values.X2, -99999.99999f);

    values = {1.0f, StoreCoefficient(1826253209), -1.0f};
    ASSERT_EQ(Solve(values), RootCase::TwoRoots);
    EXPECT_NEAR(values.X1 * values.B, 1.0, 1e-6);  // about 5.4757E-10, not -16.37
}

}  // namespace
