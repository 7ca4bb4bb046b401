#pragma once
// For tests that draw text without a window: text needs a QGuiApplication for its fonts. One is
// made for the test suite unless a test before made one, and goes with the suite.

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

class GuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "tevrin_app_logic_tests";
            static char* argv[] = {name, nullptr};
            application_ = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    static void TearDownTestSuite() { application_.reset(); }

private:
    static inline std::unique_ptr<QGuiApplication> application_;
};
