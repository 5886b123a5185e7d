// Fuzzes the coefficient texts: three texts separated by newlines are parsed,
// stored and solved, and the result must agree with exact arithmetic.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../solver/exact_discriminant.h"
#include "solver.h"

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
    return 0;
}
