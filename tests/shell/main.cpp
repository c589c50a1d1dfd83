/*
 * Sets up the offscreen platform, runs the tests and returns EndTestProgram's result.
 */
#include "platform/testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::testing::InitOffscreen();
    return platform::testing::EndTestProgram(RUN_ALL_TESTS());
}
