#include "game/battle/role/BattleLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/UIManager.h"

engine::Transform* BattleLayer::Sprite() {
    if (UIManager::HasInstance() && UIManager::Instance().HasLayer(ORDER)) return &UIManager::Instance().GetLayerTran(ORDER);
    engine::Scene& scene = engine::Scene::Current();
    if (engine::GameObject* root = scene.FindRoot("LayerUI_40")) return &root->transform();
    engine::GameObject* root = engine::GameObject::Create("LayerUI_40");
    root->transform().SetLocalPosition({0, 0, static_cast<float>(ORDER)});
    return &root->transform();
}

float BattleLayer::OriginalHeightHalf() {
    const float half = UIManager::HasInstance() ? UIManager::Instance().originalHeightHalf() : 0.0f;
    return half > 0 ? half : 9.6f;
}
