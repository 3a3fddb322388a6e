#include "game/battle/role/BattleLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"

// The view manager builds its sprite layers as root objects under this name; looking it up by name keeps
// the battle free of the screen code, and lets tests and tools run with a bare layer.
engine::Transform* BattleLayer::Sprite() {
    engine::Scene& scene = engine::Scene::Current();
    if (engine::GameObject* root = scene.FindRoot("LayerUI_40")) return &root->transform();
    engine::GameObject* root = engine::GameObject::Create("LayerUI_40");
    root->transform().SetLocalPosition({0, 0, static_cast<float>(ORDER)});
    return &root->transform();
}

float BattleLayer::OriginalHeightHalf() { return engine::Input::kScreenHeight * engine::Input::kUnitsToWorld * 0.5f; }
