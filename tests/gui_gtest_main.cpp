// main() for GoogleTest executables that need a QApplication (run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

#include "test_env.h"

int main(int argc, char** argv) {
    ralvik_test::SetUpTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary without the test's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
