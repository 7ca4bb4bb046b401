// The widget tests need one QApplication for the whole run, made before the first test and
// gone after the last; gtest_main runs them, so a global test environment holds it. The ball
// sprites are loaded once, as the game view's construction does.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "dialogs/ball_sprites.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tevrin_dialogs_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        loadBallSprites();
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
