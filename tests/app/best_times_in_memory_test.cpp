// The list's best times as New shows them: read once per list, kept current by this run's wins,
// read again only after another copy of the game saved.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "core/levels.h"
#include "core/play_state.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "platform/profile.h"
#include "tests/app/play_fixture.h"

namespace {

// Won with one move down. The list holds it twice (one layout, two names) and a third game
// that no test wins.
const Game oneMove = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");
const Game oneMoveAgain = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move again");
const Game other = gameOf(openField3, "0,0 1,1 2,2", "2,2 1,1 0,0", "Other");

class BestTimesInMemoryTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        loadGames({oneMove, oneMoveAgain, other});
    }

    std::string profilePath() { return frontEnd.profileFile(); }

    // Another copy of the game saving: a new file renamed over the profile, as every save makes.
    void otherCopySaves(const std::string& text)
    {
        QSaveFile file(QString::fromStdString(profilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
        ASSERT_TRUE(file.commit());
    }

    // New on game `index`, then the one move down `seconds` after its start.
    void newAndWin(std::size_t index, int seconds)
    {
        frontEnd.chosenGame = index;
        chooser.newGame();
        frontEnd.clock += seconds;
        controller.readClock();
        move(MoveDown);
    }

    void newCancelled()
    {
        frontEnd.chosenGame.reset();
        chooser.newGame();
    }
};

TEST_F(BestTimesInMemoryTest, NewAfterAnotherCopySavedShowsItsTime)
{
    newCancelled();
    EXPECT_EQ(gameList[2]->bestTime, 0);
    otherCopySaves("[score]\n" + buildGameKey(other) + "n0=Zoe\n" + buildGameKey(other) + "s0=33\n");
    newCancelled();
    EXPECT_EQ(gameList[2]->bestTime, 33);
    EXPECT_EQ(gameList[2]->bestName, "Zoe");
    EXPECT_EQ(frontEnd.firstUnsolvedAtChoice, 0);
}

TEST_F(BestTimesInMemoryTest, NewOnAnUnchangedProfileKeepsTheRecordsItHolds)
{
    newCancelled();
    // Nothing but a read of the profile could give the record back its stored value.
    gameList[2]->bestTime = 4321;
    newCancelled();
    EXPECT_EQ(gameList[2]->bestTime, 4321);
    EXPECT_FALSE(refreshBestTimes());
}

TEST_F(BestTimesInMemoryTest, AStoredWinIsWhatNewShowsForEveryRecordOfItsLayout)
{
    frontEnd.winnerName = "Ann";
    newAndWin(0, 40);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    ASSERT_TRUE(frontEnd.notSaved.empty());
    gameList[2]->bestTime = 4321;  // as above: shows whether New read the profile
    newCancelled();
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(gameList[i]->bestTime, 40) << i;
        EXPECT_EQ(gameList[i]->bestName, "Ann") << i;
    }
    EXPECT_EQ(gameList[2]->bestTime, 4321) << "the run's own save needs no read";
    // What the records hold is what the file holds.
    EXPECT_EQ(readBestTable(buildGameKey(oneMove)).times[0], 40);
}

TEST_F(BestTimesInMemoryTest, AWinAfterAnotherCopySavedBringsInItsTimesToo)
{
    newCancelled();
    otherCopySaves("[score]\n" + buildGameKey(other) + "n0=Zoe\n" + buildGameKey(other) + "s0=33\n");
    frontEnd.winnerName = "Ann";
    newAndWin(1, 50);
    newCancelled();
    EXPECT_EQ(gameList[0]->bestTime, 50);
    EXPECT_EQ(gameList[2]->bestTime, 33);
    EXPECT_EQ(gameList[2]->bestName, "Zoe");
}

TEST_F(BestTimesInMemoryTest, AFailedSaveLeavesTheRecordsAndIsToldOnce)
{
    newCancelled();
    // The profile's folder turned into a file: nothing can be saved there any more.
    const QString folder = QFileInfo(QString::fromStdString(profilePath())).absolutePath();
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    newAndWin(0, 40);
    newAndWin(1, 30);
    newCancelled();
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));

    ASSERT_EQ(frontEnd.notSaved.size(), 2u);
    EXPECT_TRUE(frontEnd.notSaved[0].firstInRun);
    EXPECT_FALSE(frontEnd.notSaved[1].firstInRun);
    for (const auto& game : gameList) {
        EXPECT_EQ(game->bestTime, 0) << game->name;
        EXPECT_EQ(game->bestName, "...") << game->name;
    }
    newCancelled();
    EXPECT_EQ(gameList[0]->bestTime, 0);
}

}  // namespace
