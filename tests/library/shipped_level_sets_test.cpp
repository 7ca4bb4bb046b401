// The level sets that ship with the game, as the program carries them: the files of data/levels/
// byte for byte, each with its title lines and 30 solvable games by rising shortest solution in
// its range, and no game anywhere a mirror image or a turn of another or of a built-in level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/generator.h"
#include "core/levels.h"
#include "core/transforms.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/level_check.h"
#include "library/shipped_level_sets.h"

namespace {

constexpr int gamesPerSet = 30;

struct SetRule {
    const char* id;
    const char* title;
    int size;
    int least;  // no game needs fewer moves
    int most;   // nor more; 0: the longest the generator is known to reach
    // The easiest game needs at most this, the hardest at least `hardestAtLeast`: the set spans
    // its range rather than bunching at one end.
    int easiestAtMost;
    int hardestAtLeast;
};

void PrintTo(const SetRule& rule, std::ostream* out) { *out << rule.id; }

// In the order Level sets shows them, easiest first.
const SetRule setRules[] = {
    {"five-by-five-first-steps", "Five by Five, first steps", 5, 15, 35, 17, 33},
    {"five-by-five-deep", "Five by Five, deep", 5, 36, 0, 38, 60},
    {"seven-by-seven", "Seven by Seven", 7, 25, 0, 27, 90},
};

std::string sourceFile(const std::string& path)
{
    std::ifstream file(std::string(TEVRIN_SOURCE_DIR) + "/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::istringstream text{std::string(bytes)};
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The games of a set as Load reads its bytes, each with the line it stands on; lines that begin
// with '#' are not games and are left out, every other line must be one.
struct SetGames {
    std::vector<std::unique_ptr<Game>> games;
    std::vector<std::string> notGames;  // pieces that neither begin with '#' nor parse
};

SetGames gamesOf(const ShippedLevelSet& set)
{
    SetGames found;
    GameFileReader reader(GameFileReader::InMemory{}, set.bytes);
    GameFilePiece piece;
    while (reader.next(piece)) {
        if (piece.text.front() == '#')
            continue;
        std::unique_ptr<Game> game = parseGameLine(piece.text);
        if (game && !findLineProblem(piece.text))
            found.games.push_back(std::move(game));
        else
            found.notGames.push_back(piece.text);
    }
    return found;
}

TEST(ShippedLevelSetsTest, AreTheThreeSetsInTheirOrder)
{
    const std::span<const ShippedLevelSet> sets = shippedLevelSets();
    ASSERT_EQ(sets.size(), std::size(setRules));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].id, setRules[i].id);
        EXPECT_EQ(sets[i].fileName, std::string(setRules[i].id) + ".tevrin");
        EXPECT_EQ(findShippedLevelSet(setRules[i].id), &sets[i]);
    }
}

TEST(ShippedLevelSetsTest, AreFoundByTheirIdAlone)
{
    for (const char* id : {"", "seven-by-seven.tevrin", "Seven-by-seven", "seven-by-seve", "seven-by-seven ", "built-in"})
        EXPECT_EQ(findShippedLevelSet(id), nullptr) << id;
}

// Every file of data/levels/ is shipped, and nothing else is.
TEST(ShippedLevelSetsTest, AreTheFilesOfTheTreesLevelsFolder)
{
    std::set<std::string> inTree;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TEVRIN_SOURCE_DIR) + "/data/levels"))
        inTree.insert(entry.path().filename().string());
    std::set<std::string> shipped;
    for (const ShippedLevelSet& set : shippedLevelSets())
        shipped.insert(std::string(set.fileName));
    EXPECT_EQ(shipped, inTree);
}

class ShippedLevelSetTest : public ::testing::TestWithParam<SetRule> {
protected:
    void SetUp() override
    {
        set_ = findShippedLevelSet(GetParam().id);
        ASSERT_NE(set_, nullptr) << GetParam().id;
    }
    const ShippedLevelSet* set_ = nullptr;
};

TEST_P(ShippedLevelSetTest, IsItsFileInTheTreeByteForByte)
{
    const std::string file = sourceFile("data/levels/" + std::string(set_->fileName));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(set_->bytes, file);
}

TEST_P(ShippedLevelSetTest, BeginsWithItsTitleLines)
{
    const std::vector<std::string> lines = linesOf(set_->bytes);
    ASSERT_EQ(lines.size(), std::size_t{3 + gamesPerSet});
    EXPECT_EQ(lines[0], std::string("# Title: ") + GetParam().title);
    EXPECT_EQ(lines[1], "# Author: Marloq");
    const std::string made = "# Made by scripts/make-level-sets.sh (seed ";
    const std::string order = "); ordered by rising shortest solution.";
    EXPECT_EQ(lines[2].substr(0, made.size()), made);
    EXPECT_TRUE(lines[2].size() > made.size() + order.size() && lines[2].ends_with(order)) << lines[2];
    for (std::size_t i = 3; i < lines.size(); ++i)
        EXPECT_NE(lines[i].substr(0, 1), "#") << "line " << i + 1 << ": the title lines stand at the top only";
    EXPECT_TRUE(set_->bytes.ends_with('\n'));
}

TEST_P(ShippedLevelSetTest, HoldsThirtySolvableGamesByRisingShortestSolutionInItsRange)
{
    const SetRule& rule = GetParam();
    const SetGames found = gamesOf(*set_);
    EXPECT_TRUE(found.notGames.empty()) << found.notGames.front();
    ASSERT_EQ(found.games.size(), std::size_t{gamesPerSet});
    const int most = rule.most ? rule.most : longestShortestSolution(rule.size);
    std::set<std::string> names;
    std::vector<int> lengths;
    for (const std::unique_ptr<Game>& game : found.games) {
        EXPECT_EQ(game->size, rule.size) << game->name;
        int moves = 0;
        EXPECT_EQ(judgeGame(*game, &moves), GameVerdict::Solvable) << game->name;
        EXPECT_GE(moves, rule.least) << game->name;
        EXPECT_LE(moves, most) << game->name;
        if (!lengths.empty()) {
            EXPECT_GE(moves, lengths.back()) << game->name << " needs fewer moves than the game before it";
        }
        lengths.push_back(moves);
        EXPECT_TRUE(names.insert(game->name).second) << "two games named " << game->name;
    }
    EXPECT_LE(lengths.front(), rule.easiestAtMost);
    EXPECT_GE(lengths.back(), rule.hardestAtLeast);
}

INSTANTIATE_TEST_SUITE_P(Sets, ShippedLevelSetTest, ::testing::ValuesIn(setRules), [](const auto& row) {
    std::string name;
    for (const char* c = row.param.id; *c; ++c)
        if (*c != '-')
            name += *c;
    return name;
});

// Mirror images and turns of one game are one puzzle to a player, with best times of their own:
// among the shipped sets and the built-in levels there is none.
TEST(ShippedLevelSetsTest, HoldNoGameThatIsAMirrorImageOrATurnOfAnother)
{
    std::vector<std::unique_ptr<Game>> games;
    std::vector<std::string> where;
    for (std::size_t i = 0; i < levelMasks.size(); ++i) {
        games.push_back(makeLevelGame(levelMasks[i]));
        where.push_back("Level " + std::to_string(i + 1));
    }
    for (const ShippedLevelSet& set : shippedLevelSets()) {
        SetGames found = gamesOf(set);
        for (std::unique_ptr<Game>& game : found.games) {
            where.push_back(std::string(set.id) + ": " + game->name);
            games.push_back(std::move(game));
        }
    }
    ASSERT_EQ(games.size(), levelMasks.size() + shippedLevelSets().size() * gamesPerSet);
    std::map<std::string, std::size_t> gameOfKey;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto [first, isNew] = gameOfKey.emplace(buildGameKey(*games[i]), i);
        EXPECT_TRUE(isNew) << where[i] << " is " << where[first->second];
    }
    for (std::size_t i = 0; i < games.size(); ++i)
        for (const Game& form : gameForms(*games[i])) {
            const auto other = gameOfKey.find(buildGameKey(form));
            if (other != gameOfKey.end()) {
                EXPECT_EQ(other->second, i) << where[other->second] << " is a mirror image or a turn of " << where[i];
            }
        }
}

}  // namespace
