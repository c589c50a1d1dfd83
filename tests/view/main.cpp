/*
 * Sets up off-screen mode before GoogleTest runs, then returns EndTestProgram's result.
 */
#include "platform/testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::testing::InitOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    return platform::testing::EndTestProgram(RUN_ALL_TESTS());
}
