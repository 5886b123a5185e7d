// Fuzzes the coefficient texts: three texts separated by newlines are parsed,
// stored and solved, and the case, the sign of Delta and every root must
// agree with exact arithmetic, each root within one unit in the last place.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../solver/exact_reference.h"
#include <solver/solver.h>

namespace {

std::string_view NextText(std::string_view& input) {
    const std::size_t end = input.find('\n');
    const std::string_view text = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return text;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    WorkingValues values;
    values.A = StoreCoefficient(ParseCoefficient(NextText(input)));
    values.B = StoreCoefficient(ParseCoefficient(NextText(input)));
    values.C = StoreCoefficient(ParseCoefficient(NextText(input)));
    const RootCase found = Solve(values);

    Check(found == ExactCase(values.A, values.B, values.C));
    if (values.A != 0.0f) Check(Sign(values.Delta) == Sign(ExactDiscriminant(values.A, values.B, values.C)));
    Check(std::isfinite(values.Delta) && std::isfinite(values.X1) && std::isfinite(values.X2));

    const Quad a = values.A, b = values.B, c = values.C;
    switch (found) {
        case RootCase::LinearRoot: Check(WithinOneUlp(values.X1, -c / b)); break;
        case RootCase::DoubleRoot: Check(WithinOneUlp(values.X1, -b / (2 * a))); break;
        case RootCase::TwoRoots: {
            const Roots exact = ReferenceRoots(values.A, values.B, values.C);
            Check(WithinOneUlp(values.X1, exact.plus) && WithinOneUlp(values.X2, exact.minus));
            break;
        }
        case RootCase::NoRoot:
        case RootCase::NegativeDelta: break;
    }
    return 0;
}
