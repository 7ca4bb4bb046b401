#pragma once
// Which games of the game list have no solution, and the rule of the games Select game offers.
//
// A game that cannot be solved never gets a best time, so a rule that offers the games up to
// the first one without a time would lock every game behind it. The scan finds those games on
// background threads, in list order, but only as far as the rule needs: a 7 x 7 game without
// solution costs a search of its whole reachable space, and a level file may hold a million
// games. It judges the games up to the rule's game (the first without a best time that is not
// known to have no solution) and scanLookAhead past it, or as far as Select game asks, and
// then rests until a win moves the rule's game or more is asked. A game not judged yet counts
// as solvable, so nothing waits for the scan; the results only ever open more games. Verdicts
// found are remembered by game key across runs (library/verdict_cache.h).
//
// The scan reads the board, size, start and goal of the games of gameList, never their names
// or best times (it keeps a copy of which games have a time, taken by the window's thread): the
// list itself (its length, its records, their boards and positions) must not change while a
// scan runs. Whoever replaces or frees the list calls stopSolvabilityScan() first and
// startSolvabilityScan() after. Every function here is called from one thread, the window's;
// only the scan's own workers run elsewhere, and judgeSolvability and judgeSolvabilityRemembered
// may be called from any thread.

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

// The verdict through the table of remembered verdicts: a game key found there is not searched,
// one not found is judged and remembered. A built-in level is Solvable and is neither looked up
// nor remembered. Any thread; the first use waits for the table to be read from its file.
Solvability judgeSolvabilityRemembered(const Game& game);
// The searches judgeSolvability has made in this process, on every thread: how a test or a
// benchmark tells a verdict searched from one remembered or handed over.
std::uint64_t solvabilitySearches();

// How many games past the rule's game the scan judges before it rests: Next game after a win
// and a few more, and the rows Select game shows as it opens on the rule's game, find their
// verdicts there already, while a list of a million games costs the time of a few dozen.
inline constexpr std::size_t scanLookAhead = 32;

// Judges the games of gameList as it is now, from the first, dropping the results of any scan
// before; a scan still running is stopped first. The best times of the list must have been
// read: which games have one is copied now, a pass over the records (some 25 ms for a million).
// judgedFirst[i] is a verdict already found for game i in this run (Unknown: none), taken as it
// is, without a search, and shown from the start, below the limit or not. workers: the threads
// that share the list, each taking the next game not yet taken; 0 picks half the processors, at
// least 1 and at most 4, so that the window and the renderer keep theirs.
//
// The scan hands out the games in list order below its limit: the rule's game by the copied
// times and its verdicts so far, plus 1 + scanLookAhead, or the end asked by
// wantSolvabilityUpTo when that is larger, at most the list's length. Its threads wait, using
// no processor, while the limit does not move; verdicts without solution move it on by
// themselves. The start reads no file; the remembered verdicts are read on the scan's threads.
void startSolvabilityScan(unsigned workers = 0, std::span<const Solvability> judgedFirst = {});
// Stops the scan at the next game, waits for its threads and drops its results: afterwards no
// thread reads the list and every game is Unknown. Nothing happens when no scan runs. Blocks
// for at most one search per worker, a few tens of milliseconds; never for a file.
void stopSolvabilityScan();
// A win stored a best time in the list: the scan copies which games have one afresh (the rule's
// game may move on; the same pass as at the start) and goes on if its limit moved. Nothing
// happens when no scan runs.
void solvabilityTimesChanged();
// The games [0, end) are to be judged too (Select game asks for the games it shows and a page
// more). The largest end asked counts, until the next start.
void wantSolvabilityUpTo(std::size_t end);

// The verdict of game `index` of the list; Unknown until the scan has judged it, and for an
// index beyond the list the scan started on.
Solvability solvabilityOf(std::size_t index);
// The scan is at rest: every game below its limit has its verdict, and none will come until the
// times change or more is asked (or every game of the list has its verdict). False while games
// below the limit wait for their verdicts, after a stop, and before the first start.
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
    // No verdict will change any more unless more are wanted: the dialog stops looking once it
    // has the last one, and looks again after it called `want`. Empty: verdicts may come for as
    // long as the dialog is open.
    std::function<bool()> complete = {};
    // The dialog shows (or is about to show) games up to `end`: their verdicts are wanted, and
    // those not complete yet will come. Empty: nobody listens.
    std::function<void(std::size_t end)> want = {};
};

// The scan's verdicts of gameList, as Select game reads them.
GameVerdicts scanVerdicts();

// The same rule over gameList and the scan's verdicts (solvabilityOf).
int firstUnsolvedSolvableGame();
int offeredGameCount();
int firstOfferedChoice();
