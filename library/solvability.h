#pragma once
// Which games of the game list have no solution, and the rule of the games Select game offers.
//
// A game that cannot be solved never gets a best time, so a rule that offers the games up to
// the first one without a time would lock every game behind it. The scan finds those games
// once per list, in list order, on background threads: a 7 x 7 game without solution costs a
// search of its whole reachable space, tens of milliseconds, and a level file may hold 100,000
// games. A game not judged yet counts as solvable, so nothing waits for the scan; the results
// only ever open more games.
//
// The scan reads the board, size, start and goal of the games of gameList, never their names
// or best times: the list itself (its length, its records, their boards and positions) must not
// change while a scan runs. Whoever replaces or frees the list calls stopSolvabilityScan()
// first and startSolvabilityScan() after. Every function here is called from one thread, the
// window's; only the scan's own workers run elsewhere.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "core/board.h"

enum class Solvability : std::uint8_t {
    Unknown,     // not judged yet, or no scan of this list
    Solvable,    // some sequence of moves reaches the goal, maybe none at all
    Unsolvable,  // no sequence of moves reaches the goal
};

// The verdict of one game record by the breadth-first solver, on the calling thread. A built-in
// level (mask not 0) is solvable in each of its variants and is not searched. The game being
// played is not touched.
Solvability judgeSolvability(const Game& game);

// Judges the games of gameList as it is now, from the first, dropping the results of any scan
// before; a scan still running is stopped first. workers: the threads that share the list, each
// taking the next game not yet taken; 0 picks half the processors, at least 1 and at most 4, so
// that the window and the renderer keep theirs.
void startSolvabilityScan(unsigned workers = 0);
// Stops the scan at the next game, waits for its threads and drops its results: afterwards no
// thread reads the list and every game is Unknown. Nothing happens when no scan runs. Blocks
// for at most one search per worker, a few tens of milliseconds.
void stopSolvabilityScan();

// The verdict of game `index` of the list; Unknown until the scan has judged it, and for an
// index beyond the list the scan started on.
Solvability solvabilityOf(std::size_t index);
// Every game of the list has its verdict. False while the scan runs, after a stop, and before
// the first start.
bool solvabilityScanDone();
// Grows by one with every verdict, and with every start and stop: a reader that saw the same
// number before has nothing new to show.
std::uint64_t solvabilityGeneration();

// A game list as the rule reads it: the games in list order, owned elsewhere.
using GameSpan = std::span<const std::unique_ptr<Game>>;
// What is known of the solution of game `index` of the list the rule reads.
using VerdictOf = std::function<Solvability(std::size_t)>;

// The rule of Select game and Next game over a list and what is known of its games; it reads
// the best times and the verdicts, nothing else, and asks a verdict only of games without a time.
// The first game of the list without a best time that is not known to have no solution, or -1
// when every game has a time or none.
int firstUnsolvedSolvableGame(GameSpan games, const VerdictOf& verdictOf);
// The games offered: the first ones of the list up to and including that game (those without
// solution before it among them), or the whole list when there is none.
int offeredGameCount(GameSpan games, const VerdictOf& verdictOf);
// The game the dialog selects as it opens: that game, or 0 when there is none.
int firstOfferedChoice(GameSpan games, const VerdictOf& verdictOf);

// What is known of the solutions of a list's games, as Select game reads it, and how an open
// Select game hears of new verdicts.
// The verdicts come from a scan on other threads, which cannot call into the window: the
// dialog looks for news itself, every 150 ms, and a number that moves with every verdict makes
// a look that finds nothing new cost nothing.
struct GameVerdicts {
    // The verdict of game `index` of the list shown. Empty: every game is Unknown.
    VerdictOf of = {};
    // Grows whenever a verdict may have changed; the dialog reads the verdicts again only when
    // it moved. Empty: the verdicts never change and the dialog does not look.
    std::function<std::uint64_t()> generation = {};
    // No verdict will change any more: the dialog stops looking once it has the last one.
    // Empty: verdicts may come for as long as the dialog is open.
    std::function<bool()> complete = {};
};

// The scan's verdicts of gameList, as Select game reads them.
GameVerdicts scanVerdicts();

// The same rule over gameList and the scan's verdicts (solvabilityOf).
int firstUnsolvedSolvableGame();
int offeredGameCount();
int firstOfferedChoice();
