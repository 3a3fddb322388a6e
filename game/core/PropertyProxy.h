#pragma once
// The upgrade panel's model ("PROPERTY"). Its logic comes with the upgrade panel.
#include "engine/mvc/Proxy.h"

class PropertyProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "PROPERTY";
    PropertyProxy() : engine::Proxy(NAME) {}
};
