#include "app/game_chooser.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <optional>
#include <utility>
#include <vector>

#include "app/first_game.h"
#include "app/load_folder.h"
#include "app/play_controller.h"
#include "app/play_front_end.h"
#include "core/generator.h"
#include "core/play_state.h"
#include "library/best_times.h"
#include "library/daily_game.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/kept_play.h"
#include "library/shipped_level_sets.h"
#include "library/play_counts.h"
#include "library/statistics_view.h"
#include "library/win_statistics.h"
#include "library/solvability.h"

// A game file read for the play off the window's thread: its games with their best times and,
// when its first game is to start at once, the verdicts found on the way to that game.
struct FileReading {
    GameFileResult file;
    std::string title;  // the set's, by levelSetTitleOf
    BestTimesReading times;
    std::vector<Solvability> judged;  // of the first games, Unknown where not judged
    std::size_t first = 0;            // the game to start with
};

namespace {

// The message after a win that names the game Next game starts. The name goes in as the list
// holds its bytes, whatever their code page.
std::string nextGameText(const std::string& name)
{
    std::string text = QCoreApplication::translate("StatusBar", "Next game: %1").toStdString();
    if (const std::size_t marker = text.find("%1"); marker != std::string::npos)
        text.replace(marker, 2, name);
    return text;
}

// The shares of a file's reading in its progress, per mille: the file, the best times, the
// search for the first game to play.
constexpr int fileReadPermille = 700;
constexpr int bestTimesPermille = 900;

// The offering rule's game of a list that is not the game list yet, its verdicts judged in list
// order up to it (the scan would reach them only later): the first game without a best time
// that can be won. When there is none, the first game without a time, or the first game.
std::size_t firstPlayableGame(const GameList& games, std::vector<Solvability>& judged, WorkProgress& progress)
{
    std::optional<std::size_t> firstUnsolved;
    for (std::size_t i = 0; i < games.size() && !progress.cancelled(); ++i) {
        if (games[i]->bestTime != 0) {
            judged.push_back(Solvability::Unknown);
            continue;
        }
        if (!firstUnsolved)
            firstUnsolved = i;
        const Solvability verdict = judgeSolvabilityRemembered(*games[i]);
        judged.push_back(verdict);
        if (verdict != Solvability::Unsolvable)
            return i;
        progress.report(i + 1, games.size());
    }
    return firstUnsolved.value_or(0);
}

FileReading readSetForPlay(const LevelSetEntry& set, bool thenChoose, WorkProgress& progress)
{
    FileReading reading;
    progress.stage(0, fileReadPermille);
    LevelSetHeader header;
    reading.file = readLevelSet(set, header, &progress);
    reading.title = levelSetTitleOf(set, header);
    if (reading.file.status != GameFileStatus::Loaded || progress.cancelled())
        return reading;
    progress.stage(fileReadPermille, bestTimesPermille);
    reading.times = readBestTimesOf(reading.file.games, &progress);
    if (!thenChoose && !progress.cancelled()) {
        progress.stage(bestTimesPermille, 1000);
        reading.first = firstPlayableGame(reading.file.games, reading.judged, progress);
    }
    return reading;
}

// Where the game of `key` stands in `games`: at `place` when it is there, else its first place;
// -1 when the list does not hold it.
int placeIn(const GameList& games, const std::string& key, int place)
{
    if (place >= 0 && static_cast<std::size_t>(place) < games.size() && hasGameKey(*games[static_cast<std::size_t>(place)], key))
        return place;
    for (std::size_t i = 0; i < games.size(); ++i)
        if (hasGameKey(*games[i], key))
            return static_cast<int>(i);
    return -1;
}

// The game as the board shows it: a built-in level in the variant being played, any game after
// its mirrors and turns, from its start position. Its line plays the board the player sees.
Game gameAsPlayed()
{
    Game game(playState.boardSize);
    game.board = playState.board;
    game.name = playState.gameName;
    for (int color = 0; color < 3; ++color) {
        const Ball& start = ballOfColor(playState.startBalls, color);
        const Ball& goal = ballOfColor(playState.goalBalls, color);
        game.startX[color] = start.x;
        game.startY[color] = start.y;
        game.goalX[color] = goal.x;
        game.goalY[color] = goal.y;
    }
    return game;
}

LevelSetEntry fileSet(const std::string& path) { return {LevelSetKind::File, path, {}}; }

// The kept play's list, a game file or a shipped set.
LevelSetEntry keptSet(const KeptPlay& kept)
{
    if (kept.list == KeptList::Shipped)
        return {LevelSetKind::Shipped, kept.listFile, {}};
    return fileSet(kept.listFile);
}

}  // namespace

GameChooser::GameChooser(PlayController& play, PlayFrontEnd& frontEnd) : play_(play), frontEnd_(frontEnd) {}

// The scan must not read the records while they go.
GameChooser::~GameChooser()
{
    stopSolvabilityScan();
    freeGameList();
}

void GameChooser::replaceList(GameList games, std::span<const Solvability> judged, LevelSetEntry source,
                              std::string title)
{
    ++changes_;
    // The scan reads the records of the list, which are about to go.
    stopSolvabilityScan();
    GameList old = std::move(gameList);
    freeGameList();
    // An empty list brings the built-in levels, which come from no file.
    if (games.empty()) {
        listSet_ = {};
        listTitle_ = levelSetTitle({}, LevelSetKind::BuiltIn, {});
        buildLevelList();
    } else {
        listSet_ = std::move(source);
        listTitle_ = std::move(title);
        gameList = std::move(games);
    }
    listIndex_ = -1;
    startSolvabilityScan(0, judged);
    frontEnd_.discard(std::move(old));
}

void GameChooser::startFirstGame(std::string_view commandLine)
{
    replaceList({});
    listIndex_ = chooseFirstGame(commandLine, lineGame_);
    play_.playGame(listIndex_ < 0 ? *lineGame_ : *gameList[static_cast<std::size_t>(listIndex_)]);
}

void GameChooser::startListGame(std::size_t index)
{
    ++changes_;
    listIndex_ = static_cast<int>(index);
    play_.startNewGame(*gameList[index]);
}

void GameChooser::startOwnGame(std::unique_ptr<Game> game)
{
    ++changes_;
    lineGame_ = std::move(game);
    listIndex_ = -1;
    play_.startNewGame(*lineGame_);
}

void GameChooser::resumeKeptGame(const KeptPlay& kept)
{
    ++changes_;
    // Taken by readKeptPlay, the layout is a game line.
    lineGame_ = parseGameLine(kept.layout);
    lineGame_->name = kept.name;
    listIndex_ = placeIn(gameList, kept.key, kept.place);
    play_.resumePlay(*lineGame_, kept);
}

void GameChooser::resumeFirstGame(const KeptPlay& kept)
{
    if (kept.won) {
        // Nothing of a won play comes back but its list: the start is any start's on it.
        startFirstGame({});
    } else {
        replaceList({});
        // The list's times, as any start reads them: Select game and Next game offer by them.
        readBestTimes();
        resumeKeptGame(kept);
    }
    if (kept.list == KeptList::File || (kept.list == KeptList::Shipped && findShippedLevelSet(kept.listFile)))
        restoreList(kept);
}

void GameChooser::restoreList(const KeptPlay& kept)
{
    const std::uint64_t asked = changes_;
    frontEnd_.startWork(WorkKind::RestoringList, [this, kept, asked](WorkProgress& progress) -> WorkDone {
        const LevelSetEntry set = keptSet(kept);
        auto reading = std::make_shared<FileReading>(readSetForPlay(set, !kept.won, progress));
        if (progress.cancelled())
            return {};
        return [this, kept, asked, reading] {
            // The player chose a list or a game of their own meanwhile: theirs stays.
            if (changes_ == asked)
                takeRestoredList(kept, *reading);
        };
    });
}

void GameChooser::takeRestoredList(const KeptPlay& kept, FileReading& reading)
{
    GameFileResult& file = reading.file;
    const std::string shown = QFile::decodeName(QByteArray::fromStdString(kept.listFile)).toStdString();
    if (file.status != GameFileStatus::Loaded) {
        frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "The game file %1 could not be read again (%2): the built-in levels are the list.")
                                 .arg(QString::fromStdString(shown), QString::fromStdString(file.why))
                                 .toStdString());
        return;
    }
    const LevelSetEntry set = keptSet(kept);
    if (kept.won) {
        replaceList(std::move(file.games), reading.judged, set, reading.title);
        adoptBestTimesReading(reading.times);
        startListGame(reading.first);
        return;
    }
    // The play goes on as it is; only its list and its place there come back.
    GameList games = std::move(file.games);
    const int place = placeIn(games, playState.gameKey, kept.place);
    if (place < 0) {
        frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "The game file %1 no longer holds the game in play: the built-in levels are the list.")
                                 .arg(QString::fromStdString(shown))
                                 .toStdString());
        frontEnd_.discard(std::move(games));
        return;
    }
    replaceList(std::move(games), {}, set, reading.title);
    adoptBestTimesReading(reading.times);
    listIndex_ = place;
    // The board is as it was, but the status bar names the list and the place again.
    frontEnd_.repaint();
}

void GameChooser::newGame()
{
    // The list's best times are read once per list and kept current by the wins of this run;
    // they are read again only when another copy of the game saved meanwhile, so that the
    // dialog shows the stored times and offers the games they open.
    if (refreshBestTimes())
        solvabilityTimesChanged();
    const std::optional<std::size_t> chosen = frontEnd_.chooseGame(gameList, scanVerdicts());
    if (chosen && *chosen < gameList.size())
        startListGame(*chosen);
}

void GameChooser::load()
{
    const std::optional<std::string> path = frontEnd_.chooseGameFile(rememberedLoadFolder());
    if (!path)
        return;
    // A path that cannot be read, which the dialog itself let through, changes nothing and shows
    // nothing.
    takeSet(fileSet(*path), true, false, true);
}

void GameChooser::loadFile(const std::string& path, bool thenChoose) { takeSet(fileSet(path), thenChoose, true, true); }

void GameChooser::takeSet(const LevelSetEntry& set, bool thenChoose, bool tellUnreadable, bool fromLoad)
{
    wonWhileReading_.clear();
    frontEnd_.startWork(WorkKind::ReadingGames, [this, set, thenChoose, tellUnreadable, fromLoad](WorkProgress& progress) -> WorkDone {
        auto reading = std::make_shared<FileReading>(readSetForPlay(set, thenChoose, progress));
        if (progress.cancelled())
            return {};
        return [this, set, thenChoose, tellUnreadable, fromLoad, reading] {
            takeReading(set, *reading, thenChoose, tellUnreadable, fromLoad);
        };
    });
}

void GameChooser::takeReading(const LevelSetEntry& set, FileReading& reading, bool thenChoose, bool tellUnreadable,
                              bool fromLoad)
{
    GameFileResult& file = reading.file;
    // "Bad file!" names a file by its path, a shipped set by its title.
    const std::string& path = set.kind == LevelSetKind::File ? set.id : reading.title;
    switch (file.status) {
    case GameFileStatus::NotRead:
        if (tellUnreadable)
            frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::TooLarge:
        // The dialog lets such a file through; the player is told why nothing happened.
        frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::NoGames:
        if (fromLoad)
            rememberLoadFolder(path);
        replaceList({});
        frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::Loaded:
        if (fromLoad)
            rememberLoadFolder(path);
        replaceList(std::move(file.games), reading.judged, set, reading.title);
        adoptBestTimesReading(reading.times);
        // A time stored while the file was read (Solve plays on meanwhile) is not in what the
        // reading found.
        if (!wonWhileReading_.empty()) {
            for (const std::string& key : std::exchange(wonWhileReading_, {}))
                keepStoredTable(key, readBestTable(key));
            solvabilityTimesChanged();
        }
        if (thenChoose)
            newGame();
        else
            startListGame(reading.first);
        break;
    }
}

void GameChooser::builtInLevels()
{
    replaceList({});
    newGame();
}

void GameChooser::levelSets()
{
    // A folder on a slow or hung disk never holds up the window: it is listed off its thread,
    // and the dialog reads each set on a thread of its own.
    frontEnd_.startWork(WorkKind::ListingLevelSets, [this, folder = playersLevelsFolder()](WorkProgress&) -> WorkDone {
        auto sets = std::make_shared<std::vector<LevelSetEntry>>(listLevelSets(folder));
        return [this, sets] { chooseLevelSetAmong(*sets); };
    });
}

void GameChooser::chooseLevelSetAmong(const std::vector<LevelSetEntry>& sets)
{
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < sets.size() && !current; ++i)
        if (sets[i].kind == listSet_.kind && sets[i].id == listSet_.id)
            current = i;
    const std::optional<std::size_t> chosen = frontEnd_.chooseLevelSet(sets, current);
    if (!chosen || *chosen >= sets.size())
        return;
    if (sets[*chosen].kind == LevelSetKind::BuiltIn)
        builtInLevels();
    else
        takeSet(sets[*chosen], true, true, false);
}

std::string GameChooser::placeText() const
{
    // A game of its own (a line, a random or the daily game) stands in no list.
    if (listIndex_ < 0)
        return {};
    return QCoreApplication::translate("StatusBar", "%1 \u00b7 %2 of %3")
        .arg(QString::fromStdString(listTitle_))
        .arg(listIndex_ + 1)
        .arg(gameList.size())
        .toStdString();
}

bool GameChooser::nextGameEnabled() const
{
    return !play_.boardHidden() && listIndex_ >= 0 && listIndex_ + 1 < static_cast<int>(gameList.size()) &&
           listIndex_ + 1 < offeredGameCount();
}

void GameChooser::nextGame()
{
    if (nextGameEnabled())
        startListGame(static_cast<std::size_t>(listIndex_ + 1));
}

void GameChooser::playWon()
{
    if (frontEnd_.working())
        wonWhileReading_.push_back(playState.gameKey);
    // The stored time may move the game the offering rule stops at, and the scan with it.
    solvabilityTimesChanged();
    if (nextGameEnabled())
        frontEnd_.showStatus(nextGameText(gameList[static_cast<std::size_t>(listIndex_ + 1)]->name));
}

void GameChooser::newRandomGame()
{
    const std::optional<RandomGameRequest> request = frontEnd_.chooseRandomGame();
    if (!request)
        return;
    frontEnd_.startWork(WorkKind::MakingGame, [this, request = *request](WorkProgress&) -> WorkDone {
        // The generator's tries cannot be cut short: a cancelled one runs out here, unseen.
        auto made = std::make_shared<std::unique_ptr<Game>>(generateRandomGame(request.size, request.difficulty, request.seed));
        return [this, made] {
            if (!*made) {
                frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "No game could be made this time: please try again.").toStdString());
                return;
            }
            startOwnGame(std::move(*made));
        };
    });
}

void GameChooser::dailyGame()
{
    const CalendarDate today = localDateAt(frontEnd_.now());
    frontEnd_.startWork(WorkKind::MakingGame, [this, today](WorkProgress&) -> WorkDone {
        auto made = std::make_shared<std::unique_ptr<Game>>(makeDailyGame(today));
        return [this, made] { startOwnGame(std::move(*made)); };
    });
}

std::string GameChooser::playedLayout() const { return buildGameKey(gameAsPlayed()); }

std::string GameChooser::gameLine() const { return playedLayout() + " " + playState.gameName; }

void GameChooser::copyGame() { frontEnd_.setClipboardText(gameLine()); }

void GameChooser::showStatistics()
{
    auto view = std::make_shared<StatisticsView>();
    view->gameName = playState.gameName;
    view->shortest = play_.shortestFromStart();
    view->listGames = gameList.size();
    std::vector<std::string> listKeys;
    listKeys.reserve(gameList.size());
    for (const std::unique_ptr<Game>& game : gameList) {
        listKeys.push_back(buildGameKey(*game));
        view->listSolved += game->bestTime != 0 ? 1 : 0;
        view->listOptimal += game->bestOptimal ? 1 : 0;
    }
    view->listPlays = readPlayCountsOf(gameList);
    const std::string key = playState.gameKey;
    // The player's date, the one the daily game is made for: the run of daily games ends there.
    const std::int64_t today = dayOfCalendarDate(localDateAt(frontEnd_.now()));
    frontEnd_.startWork(WorkKind::ReadingStatistics, [this, view, key, listKeys = std::move(listKeys), today](WorkProgress&) -> WorkDone {
        view->times = readBestTable(key);
        view->moves = readMovesTable(key, view->shortest);
        view->gamePlays = readPlayCounts(key);
        view->wins = readWinStatistics(key, listKeys, utcOffsetOfSystem, today);
        return [this, view] { frontEnd_.showStatistics(*view); };
    });
}

void GameChooser::pasteGame()
{
    std::unique_ptr<Game> game = parseGameLine(firstGameFilePiece(frontEnd_.clipboardText()));
    if (!game) {
        frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "The clipboard holds no game line.").toStdString());
        return;
    }
    startOwnGame(std::move(game));
}
