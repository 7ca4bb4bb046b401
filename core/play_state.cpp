/*
 * Holds the one PlayState; freeBoard empties its board and asks for the memory back, since clear
 * alone keeps the capacity.
 */
#include "core/play_state.h"

PlayState playState;

void freeBoard()
{
    playState.board.clear();
    playState.board.shrink_to_fit();
}
