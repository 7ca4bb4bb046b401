#pragma once
// Commands by number, as the main menu, the accelerators and sendCommand deliver them, and the
// command-state object that a target's update handler fills before a command is shown or run.
// A command is offered to a chain of targets in order (the game view, the frame, the
// application); the first target that knows the number takes it.

#include <initializer_list>
#include <vector>

class CommandState {
public:
    explicit CommandState(int id) : id_(id) {}

    int id() const { return id_; }

    // Called by the update handlers.
    void Enable(bool on = true) { enabled_ = on; }
    void SetCheck(bool on = true) { checked_ = on; }

    // A command without an update handler is enabled and shows no check mark.
    bool enabled() const { return enabled_; }
    bool checked() const { return checked_; }

private:
    int id_;
    bool enabled_ = true;
    bool checked_ = false;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Carries the command out and returns true when this target handles the number.
    virtual bool onCommand(int id) = 0;
    // Fills the state and returns true when this target has an update handler for its number.
    virtual bool onUpdateCommand(CommandState& state)
    {
        (void)state;
        return false;
    }
};

// The targets in the order in which each command is offered to them. Null entries are skipped.
class CommandChain {
public:
    CommandChain() = default;
    CommandChain(std::initializer_list<CommandTarget*> targets) : targets_(targets) {}

    // The state of a command: the first target with an update handler decides; if none has
    // one, the command is enabled and unchecked.
    CommandState query(int id) const;

    // Runs the command when its state is enabled; the first target that knows the number takes
    // it. Returns false when it was disabled or no target knew it.
    bool execute(int id) const;

private:
    std::vector<CommandTarget*> targets_;
};
