#pragma once
// The positions of one play and the ways back and forth through them: Undo, Redo and a Restart
// that Undo can take back. A plain record of state codes: it knows no board, no balls and no
// window, so its rules are tested as sequences of commands on bare codes. The play controller
// turns what it returns into the balls on the board.

#include <optional>
#include <vector>

#include "core/state_code.h"
#include "library/kept_play.h"

// The positions of one play, oldest first. Never empty once a play has begun; neighbouring
// entries always differ; the last entry is the position on the board between operations.
using History = std::vector<StateCode>;

class PlayHistory {
public:
    // Where an Undo or a Redo leads: the position to put on the board. `toStart` is set when a
    // Restart is redone, so that the board takes the start's own balls, not a decoded copy.
    struct Step {
        StateCode position = 0;
        bool toStart = false;
    };

    // A new play at `start`: one position, nothing to redo, no play ended by a Restart.
    void begin(StateCode start);

    const History& positions() const { return kept_.positions; }
    // Moves that changed the position since the start or the last Restart.
    int moveCount() const { return static_cast<int>(kept_.positions.size()) - 1; }

    // Everything held, as the record of a play in progress keeps it; and a history made what a
    // record kept, which must follow its rules (readKeptPlay checks a record's).
    const KeptHistory& kept() const { return kept_; }
    void restore(KeptHistory kept);

    // A move ended on `position`. A new position is added and drops what there was to redo (it
    // is no way forward from there); a move that changed nothing leaves everything as it was.
    // Returns whether the position was new.
    bool moveApplied(StateCode position);

    // Back to `start`; the play before it, when a move had changed anything, is kept for Undo.
    // What there was to redo is dropped either way.
    void restart(StateCode start);
    bool canRestart() const { return kept_.positions.size() > 1; }

    // One position back; at the start after a Restart, the whole play before that Restart.
    // None when neither is there.
    std::optional<Step> undo();
    bool canUndo() const { return kept_.positions.size() > 1 || !kept_.restartedFrom.empty(); }

    // Takes back the last Undo: the position it took away, or the Restart it took back.
    std::optional<Step> redo();
    bool canRedo() const { return !kept_.redo.empty(); }

    // Rewrites every position held, those only Undo and Redo reach too: the board was mirrored
    // or turned, and each code must mean the same balls on the new board.
    template <typename Map>
    void rewrite(Map map)
    {
        for (StateCode& code : kept_.positions)
            code = map(code);
        for (History& earlier : kept_.restartedFrom)
            for (StateCode& code : earlier)
                code = map(code);
        for (KeptHistory::RedoStep& step : kept_.redo)
            if (!step.restart)
                step.position = map(step.position);
    }

private:
    // The positions, what Redo brings back (the last undone at the back) and the plays that
    // Restart ended (the last at the back).
    KeptHistory kept_;
};
