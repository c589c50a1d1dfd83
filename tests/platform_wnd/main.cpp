/*
 * Sets up the offscreen platform and the test resources before any test runs, then hands the test
 * result to the platform's shutdown.
 */
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    platform::testing::InitOffscreen();
    // The tests' own menu, dialogs, strings and icon.
    std::ifstream in(WND_TEST_RES_PATH, std::ios::binary);
    // Static, like resources below, because SetResources is given a pointer and the data must stay
    // alive while tests run.
    static const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
    static const auto resources = platform::res::ResourceFile::Parse(bytes.data(), bytes.size());
    if (!resources) {
        fprintf(stderr, "cannot read the test resources\n");
        return 1;
    }
    platform::testing::SetResources(&*resources);
    ::testing::InitGoogleTest(&argc, argv);
    return platform::testing::EndTestProgram(RUN_ALL_TESTS());
}
