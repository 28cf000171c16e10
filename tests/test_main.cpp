// main() for the logic test binaries.
#include <clocale>
#include <gtest/gtest.h>

#include "test_env.h"

int main(int argc, char** argv) {
    ralvik_test::SetUpTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
