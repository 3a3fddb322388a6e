#pragma once
// Tutorial steps. Until the tutorial lands it logs what it was asked.
#include "engine/io/Log.h"
#include "engine/mvc/Command.h"

class TutorialStepCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override {
        engine::Log::Info("[TutorialStepCommand] " + n.Name() + " (tutorial steps not built yet)");
    }
};
