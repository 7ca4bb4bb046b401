/*
 * Checks how a command number finds its target in a CommandChain. Three fake targets stand in the
 * order view, frame, application and write what they carry out to one shared log, which the tests
 * compare. The command's state and its execution are settled separately, so one target can enable
 * a command that another carries out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_state.h"

namespace {

// A target that knows some command numbers, may have an update handler for one of them, and
// logs what it carried out.
class FakeTarget : public CommandTarget {
public:
    FakeTarget(std::string name, std::vector<int> known, std::vector<std::string>& log)
        : name_(std::move(name)), known_(std::move(known)), log_(log)
    {
    }

    int updated = 0;           // the command whose state this target decides; 0 for none
    bool enable = true;
    bool check = false;

    bool onCommand(int id) override
    {
        for (int k : known_)
            if (k == id) {
                log_.push_back(name_ + " " + std::to_string(id));
                return true;
            }
        return false;
    }

    bool onUpdateCommand(CommandState& state) override
    {
        if (state.id() != updated)
            return false;
        state.Enable(enable);
        state.SetCheck(check);
        return true;
    }

private:
    std::string name_;
    std::vector<int> known_;
    std::vector<std::string>& log_;
};

class CommandChainTest : public ::testing::Test {
protected:
    // Declared before the targets because members are built in this order and each target keeps a
    // reference to the log.
    std::vector<std::string> log;
    FakeTarget view{"view", {1, 2}, log};
    FakeTarget frame{"frame", {2, 3}, log};
    FakeTarget application{"app", {3, 4}, log};
    // The null entry must be stepped over, or command 3, which view does not know, would never
    // reach frame.
    CommandChain chain{&view, nullptr, &frame, &application};
};

TEST_F(CommandChainTest, TheFirstTargetThatKnowsTheNumberTakesIt)
{
    const struct {
        int id;
        bool carried;
        const char* by;
    } rows[] = {{1, true, "view 1"}, {2, true, "view 2"}, {3, true, "frame 3"},
                {4, true, "app 4"}, {5, false, nullptr}};
    for (const auto& row : rows) {
        log.clear();
        EXPECT_EQ(chain.execute(row.id), row.carried) << row.id;
        // Comparing the whole log also catches a second taker: view and frame both know 2, yet
        // only view may log it.
        if (row.by)
            EXPECT_EQ(log, std::vector<std::string>{row.by}) << row.id;
        else
            EXPECT_TRUE(log.empty()) << row.id;
    }
}

TEST_F(CommandChainTest, ADisabledCommandIsNotCarriedOut)
{
    view.updated = 1;
    view.enable = false;
    EXPECT_FALSE(chain.query(1).enabled());
    EXPECT_FALSE(chain.execute(1));
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandChainTest, TheFirstTargetWithAnUpdateHandlerDecides)
{
    // The application disables 4 unless someone before it speaks for the command.
    application.updated = 4;
    application.enable = false;
    EXPECT_FALSE(chain.execute(4));

    // Frame does not know 4 but stands before the application, so its answer wins, and the
    // application still carries the command out.
    frame.updated = 4;
    frame.enable = true;
    frame.check = true;
    const CommandState state = chain.query(4);
    EXPECT_TRUE(state.enabled());
    EXPECT_TRUE(state.checked());
    EXPECT_TRUE(chain.execute(4));
    EXPECT_EQ(log, std::vector<std::string>{"app 4"});
}

TEST_F(CommandChainTest, WithoutAnUpdateHandlerACommandIsEnabledAndUnchecked)
{
    // With updated still 0 in all three targets, no handler answers for 2.
    const CommandState state = chain.query(2);
    EXPECT_TRUE(state.enabled());
    EXPECT_FALSE(state.checked());
}

}  // namespace
