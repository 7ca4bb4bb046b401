#include <gtest/gtest.h>

#include "library/game_line.h"

TEST(GameLine, Placeholder) { EXPECT_TRUE(parseGameLine("3001122221100fbe5 Open field") != nullptr); }
