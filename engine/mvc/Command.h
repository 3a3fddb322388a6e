#pragma once
// Commands: stateless actions bound to a notification name. The facade creates a fresh instance for each
// send of a mapped name, calls Execute once and drops it.
//
//   class GameFlowCommand : public SimpleCommand {
//   public:
//       void Execute(const Notification& n) override { ... }
//   };
//   facade.RegisterCommand<GameFlowCommand>("GAME_START");
#include <functional>
#include <memory>
#include <vector>

#include "engine/mvc/Notifier.h"

namespace engine {

class Command : public Notifier {
public:
    virtual void Execute(const Notification& notification) = 0;
};

using SimpleCommand = Command;
using CommandFactory = std::function<std::unique_ptr<Command>()>;

/// Runs its sub-commands in order, each a fresh instance, with the same notification.
class MacroCommand : public Command {
public:
    void Execute(const Notification& notification) final {
        _subCommands.clear();
        InitializeMacroCommand();
        std::vector<CommandFactory> subs = std::move(_subCommands);
        for (auto& make : subs) {
            if (auto cmd = make()) cmd->Execute(notification);
        }
    }

protected:
    /// Adds the sub-commands with AddSubCommand.
    virtual void InitializeMacroCommand() = 0;
    void AddSubCommand(CommandFactory factory) { _subCommands.push_back(std::move(factory)); }
    template <class T>
    void AddSubCommand() {
        AddSubCommand([] { return std::make_unique<T>(); });
    }

private:
    std::vector<CommandFactory> _subCommands;
};

}  // namespace engine
