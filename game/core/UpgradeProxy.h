#pragma once
// The upgrade model of the main gun, side weapons and coin values ("MAIN"). Its logic comes with the
// upgrade panel; for now it only holds its name.
#include "engine/mvc/Proxy.h"

class UpgradeProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "MAIN";
    UpgradeProxy() : engine::Proxy(NAME) {}
};
