#pragma once
// The upgrade panel's notifications: paid and free upgrades through "MAIN" (then "PROPERTY_REFRESH_VIEW"),
// a refused free offer, and the panel's opening ("PORPERTY_SHOW") with its offers from "PROPERTY".
// Bodies are ints: 0 or 1, the row of the tab.
#include "engine/mvc/Command.h"

class PropertyProxy;
class UpgradeProxy;

class PropertyUpgradeCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override;

private:
    void PropertyShow(PropertyProxy& property);
};
