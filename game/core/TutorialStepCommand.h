#pragma once
// First-run guidance: on "TUTORIAL_SET_STEP" picks, from the tutorial state, the hint the tutorial
// screen shows next and hands it the widget to point at.
#include "engine/mvc/Command.h"

class TutorialStepCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override;

private:
    static void OpenUpgradeViewStep();
    static void UpgradePowerStep();
};
