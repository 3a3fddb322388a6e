#pragma once
// Upgrades and the upgrade panel's opening. Until the upgrade logic lands it logs what it was asked.
#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "engine/mvc/Command.h"

class PropertyUpgradeCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override {
        engine::Log::Info("[PropertyUpgradeCommand] " + n.Name() + " " + engine::SummarizeBody(n.Body()) +
                          " (upgrade logic not built yet)");
    }
};
