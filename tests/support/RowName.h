// Table tests name each row by its own `name` field, so that a failing row
// reads as what it is: Faults/FormLoaderFault.NamesResourceLineAndFault/UnknownClass.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The last argument of INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
