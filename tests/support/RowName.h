// Table tests name each row by its own `name` field, so that a failing row
// reads as what it is: Faults/FormLoaderFault.NamesResourceLineAndFault/UnknownClass.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

namespace table {

// A row prints as its name in the test's output. A test file takes this
// into its own namespace (using table::PrintTo), where the framework looks
// for a printer of its rows, and prefers it to its own as the more
// constrained.
template <class Row>
concept NamedRow = std::is_convertible_v<decltype(Row::name), const char*>;

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace table

// The last argument of INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
