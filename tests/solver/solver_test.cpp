#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <solver/solver.h>

namespace {

constexpr float kUntouched = 123.25f;

WorkingValues Untouched() {
    return {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
}

RootCase SolveTexts(WorkingValues& values, const char* a, const char* b, const char* c) {
    values.A = StoreCoefficient(ParseCoefficient(a));
    values.B = StoreCoefficient(ParseCoefficient(b));
    values.C = StoreCoefficient(ParseCoefficient(c));
    return Solve(values);
}

struct SolveCase {
    const char* a;
    const char* b;
    const char* c;
    RootCase expected;
    std::optional<float> delta;  // nullopt: Solve must leave the field alone
    std::optional<float> x1;
    std::optional<float> x2;
};

TEST(Solve, DocumentedCases) {
    const SolveCase cases[] = {
        {"A", "B", "C", RootCase::NoRoot, {}, {}, {}},
        {"0", "0", "0", RootCase::NoRoot, {}, {}, {}},
        {"0", "0", "5", RootCase::NoRoot, {}, {}, {}},
        {"0", "2", "-4", RootCase::LinearRoot, {}, 2.0f, {}},
        {"1", "-3", "2", RootCase::TwoRoots, 1.0f, 2.0f, 1.0f},
        {"-1", "0", "4", RootCase::TwoRoots, 16.0f, -2.0f, 2.0f},
        {"1", "2", "1", RootCase::DoubleRoot, 0.0f, -1.0f, {}},
        {"2", "-4", "2", RootCase::DoubleRoot, 0.0f, 1.0f, {}},
        {"1", "0", "1", RootCase::NegativeDelta, -4.0f, {}, {}},
        {"1", "0", "-2", RootCase::TwoRoots, 8.0f, 1.41421353816986083984375f, -1.41421353816986083984375f},
        {"3", "1", "-1", RootCase::TwoRoots, 13.0f, 0.4342585504055023193359375f, -0.767591893672943115234375f},
        {"2.9", "0", "-8", RootCase::TwoRoots, 64.0f, 2.0f, -2.0f},
    };
    for (const SolveCase& test : cases) {
        SCOPED_TRACE(std::string(test.a) + ", " + test.b + ", " + test.c);
        WorkingValues values = Untouched();
        EXPECT_EQ(SolveTexts(values, test.a, test.b, test.c), test.expected);
        EXPECT_EQ(values.Delta, test.delta.value_or(kUntouched));
        EXPECT_EQ(values.X1, test.x1.value_or(kUntouched));
        EXPECT_EQ(values.X2, test.x2.value_or(kUntouched));
    }
}

TEST(Solve, StoresTheNearestFloat) {
    EXPECT_EQ(ParseCoefficient("16777217"), 16777217);
    EXPECT_EQ(StoreCoefficient(16777217), 16777216.0f);  // tie, to even
    EXPECT_EQ(StoreCoefficient(16777219), 16777220.0f);  // tie, to even
    EXPECT_EQ(StoreCoefficient(std::numeric_limits<std::int32_t>::max()), 2147483648.0f);
}

std::string Repeated(char c, std::size_t count, const std::string& tail = "") {
    return std::string(count, c) + tail;
}

TEST(ParseCoefficient, Table) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::size_t megabyte = 1 << 20;
    const struct {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"2.9", 2},
        {"  -7x", -7},
        {"+5", 5},
        {"1e3", 1},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"x12", 0},
        {"00012", 12},
        {"-0", 0},
        {" \t\n\v\f\r42", 42},
        {"2147483647", max},
        {"2147483648", max},
        {"99999999999", max},
        {"-2147483648", min},
        {"-2147483649", min},
        {Repeated('9', 1000), max},
        {Repeated('-', 1, Repeated('9', 1000)), min},
        {Repeated('0', 1000, "17"), 17},
        {Repeated('7', megabyte), max},
        {Repeated(' ', megabyte, "-3"), -3},
        // Bytes of 0x80 and above are never white space, sign or digit, even
        // where the locale would call 0xA0 a space.
        {"\xA0"
         "5",
         0},
        {"\x85"
         "5",
         0},
        {"5\xB2", 5},
        {"\xFF\xFE", 0},
        {std::string("12\0"
                     "34",
                     5),
         12},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text.substr(0, 40));
        EXPECT_EQ(ParseCoefficient(test.text), test.expected);
    }
}

}  // namespace
