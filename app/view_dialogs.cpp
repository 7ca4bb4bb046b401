// The game view's links to the game's dialogs: New with the Select game dialog, Load with the
// open-file dialog, the win with the Congratulations dialog, and the ball sprites that the
// thumbnails draw.
#include "app/game_view.h"

#include "core/levels.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/load_command.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/win_dialog.h"

// Game > New: the Select game dialog; a confirmed choice goes to startNewGame.
void CGameView::OnGameNew()
{
    const int chosen = chooseNewGame();
    if (chosen >= 0)
        startNewGame(*gameList[static_cast<std::size_t>(chosen)]);
}

// Game > Load: the open-file dialog, then New on the file's games.
void CGameView::OnGameLoad()
{
    runLoadCommand([this] { OnGameNew(); });
}

// The winning move's tick: the Congratulations dialog with the time (handleWin).
void CGameView::announceWin() { handleWin(); }

// The large, medium and small ball sprite sheets of the thumbnails (loadBallSprites).
void CGameView::loadSprites() { loadBallSprites(); }
