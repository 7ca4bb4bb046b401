#include "platform/command_state.h"

CommandState CommandChain::query(int id) const
{
    CommandState state(id);
    for (CommandTarget* target : targets_)
        if (target && target->onUpdateCommand(state))
            break;
    return state;
}

bool CommandChain::execute(int id) const
{
    // A disabled command is never carried out, whichever way it arrives: menu, key or number.
    if (!query(id).enabled())
        return false;
    for (CommandTarget* target : targets_)
        if (target && target->onCommand(id))
            return true;
    return false;
}
