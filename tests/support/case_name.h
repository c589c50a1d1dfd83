// Parameterised cases that carry a `name` field are known by it: the name
// generator gives the test its last name part (Suite/Test.Case/CaseName), and
// each case type's PrintTo prints the same name, so that a failing case's
// "GetParam() = ..." line names it instead of dumping its bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};
