#pragma once
// One entry of the result screen's unlock row: its locked and its unlocked look, as child paths in the
// screen resource ("objLock", "objUnLock").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UnLockItem : public engine::Component {
public:
    UnLockItem();
    void Deserialize(const nlohmann::json& fields) override;

    /// The two looks; null when the resource names no such child.
    engine::GameObject* objLock() const { return Child(_lockPath); }
    engine::GameObject* objUnLock() const { return Child(_unlockPath); }

private:
    engine::GameObject* Child(const std::string& path) const;

    std::string _lockPath, _unlockPath;
};
