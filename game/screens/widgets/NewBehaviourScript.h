#pragma once
// Draws a line that follows the pointer: each press makes a copy of the target (an object template with
// a line renderer) and every frame the pointer is held adds the pointer's world point to its line.
// Nothing in the game's code refers to it; it runs only where a resource carries it.
//
//   { "type": "NewBehaviourScript", "target": "GameEffect/TouchLine" }
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

class NewBehaviourScript : public engine::Component {
public:
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override {}
    void Update() override;

    /// The template copied at each press (the engine copies objects from their templates).
    std::string target;
    engine::GameObject* clone = nullptr;
    engine::LineRenderer* line = nullptr;
    int i = 0;
};
