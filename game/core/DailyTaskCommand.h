#pragma once
// Daily-task rewards and progress. Until the task logic lands it logs what it was asked.
#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "engine/mvc/Command.h"

class DailyTaskCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override {
        engine::Log::Info("[DailyTaskCommand] " + n.Name() + " " + engine::SummarizeBody(n.Body()) +
                          " (daily tasks not built yet)");
    }
};
