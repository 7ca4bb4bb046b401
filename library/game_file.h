#pragma once
// Game files (extension "tevrin"): one game line per line of text, nothing else.
// Reading: a run of at most 990 characters other than a line feed is one line; after every run
// all white space (line feeds, blanks, tabs, carriage returns) is skipped, so blank lines vanish
// and a longer line goes on as a new one behind its first 990 characters. A carriage return
// just before a line feed is not part of the line. Lines that do not parse are skipped.

#include <string>

#include "core/levels.h"

// Longest piece of a line that is handed to the parser, in characters.
inline constexpr std::size_t maxGameLinePiece = 990;

enum class GameFileStatus {
    NotRead,  // the path could not be opened or read to its end; nothing was changed
    NoGames,  // nothing in it parsed
    Loaded,   // at least one game
};

struct GameFileResult {
    GameFileStatus status = GameFileStatus::NotRead;
    GameList games;  // in the order of their lines; empty unless Loaded
};

GameFileResult readGameFile(const std::string& path);

// Replaces the game list with the games of a file: Loaded, the file's games; NoGames, the 20
// built-in levels again; NotRead, the list as it was. The game being played is not touched.
GameFileStatus loadGameFile(const std::string& path);
