/*
 * Chooses where reward pieces start, which class they are and which counter they fly to, then
 * leaves the flight to the pieces. SpawnFloatCoin and SpawnCoinBulletCoin give each piece a count
 * that it pays on landing, while FlyPieces starts uncounted bursts whose callback hangs on a
 * timer, whether or not pieces could be made. A counter position comes from the seam function if
 * set, then from GameData, then from the default area.
 */
#include "game/battle/rewards/FloatRewards.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/rewards/FloatCoin.h"
#include "game/battle/rewards/FloatDiamond.h"
#include "game/battle/rewards/FloatGold.h"
#include "game/battle/rewards/FloatProp.h"
#include "game/battle/role/BattleLayer.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"

namespace {
// The origin stands for a position that is not set yet.
bool IsSet(engine::Vec2 v) { return v.x != 0 || v.y != 0; }

bool IsDiamond(const std::string& path) { return path.find("Diamond") != std::string::npos; }

}  // namespace

engine::Vec2 FloatRewards::DefaultCounterArea(int row) {
    const float half = BattleConnections::Game().ScreenHalfWidth();
    // With a half width of 5, row 0 sits at x = -3.8 and row 1 at the same x, 0.9 units lower.
    return {-half + 1.2f, GameData::SCENE_HEIGHT_HALF - 0.7f - 0.9f * static_cast<float>(row)};
}

engine::Vec2 FloatRewards::CoinRecoverPos() {
    if (CoinCounterPos) return CoinCounterPos();
    if (IsSet(GameData::CoinRecoverPos)) return GameData::CoinRecoverPos;
    return DefaultCounterArea(0);
}

engine::Vec2 FloatRewards::MainCounter(const std::string& templatePath) {
    if (MainCounterPos) return MainCounterPos(templatePath);
    const bool diamond = IsDiamond(templatePath);
    const engine::Vec2 set = diamond ? GameData::DiamondRecoverTopLeftPos : GameData::CoinRecoverTopLeftPos;
    if (IsSet(set)) return set;
    return DefaultCounterArea(diamond ? 1 : 0);
}

void FloatRewards::SpawnFloatCoin(float value, int count, engine::Vec2 position) {
    const int a0 = engine::Random::Range(0, 360);
    const float v = GameData::IsPlayerCoinBullet ? 3.0f * value : value;
    if (v == 0 || count <= 0) return;
    engine::Transform* layer = BattleLayer();
    // Whole coins for each piece: a value of 4 becomes 12 under the coin bullet, and 4 pieces
    // carry 3 each.
    const int each = static_cast<int>(v / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        FloatGold* piece = FloatPiecePool::Instance().Take<FloatGold>(ResPath::FLOATCOIN, layer);
        if (!piece) return;
        piece->SetInit(each);
        // The pieces leave a quarter turn apart: a0 = 30 gives 30, 120, 210 and 300 degrees.
        piece->Moving(position, static_cast<float>(a0 + 90 * i), 0.35f);
    }
}

void FloatRewards::SpawnCoinBulletCoin(int value, engine::Vec2 position) {
    if (value == 0) return;
    FloatGold* piece = FloatPiecePool::Instance().Take<FloatGold>(ResPath::FLOATCOIN, BattleLayer());
    if (!piece) return;
    piece->SetInit(value);
    const engine::Vec2 r = CoinRecoverPos();
    // The bend lies a quarter of the way from the counter back to the hit in x and 2 units below
    // the counter, shifted at random by up to 0.5. For a counter at (-4, 8) and a hit at (0, 0) it
    // is near (-3, 6).
    const engine::Vec2 bend = engine::Vec2{r.x + (position.x - r.x) * 0.25f, r.y - 2} + engine::Random::InsideUnitCircle() * 0.5f;
    const float z = piece->transform().position().z;
    const std::array<engine::Vec3, 2> path = {engine::Vec3{bend, z}, engine::Vec3{r, z}};
    piece->Moving(position, 0.5f, path);
}

engine::Timer FloatRewards::FlyPieces(const std::string& path, int count, engine::Vec2 target,
                                      std::function<void()> onArrive) {
    // A caller that knows no counter passes the origin, which is also where the burst starts.
    const engine::Vec2 to = IsSet(target) ? target : MainCounter(path);
    engine::Transform* layer = BurstLayer();
    if (IsDiamond(path)) return FloatByCircle<FloatDiamond>(path, count, {}, to, BURST_DURATION, std::move(onArrive), layer);
    if (path.find("Prop") != std::string::npos)
        return FloatByCircle<FloatProp>(path, count, {}, to, BURST_DURATION, std::move(onArrive), layer);
    return FloatByCircle<FloatGold>(path, count, {}, to, BURST_DURATION, std::move(onArrive), layer);
}

engine::Transform* FloatRewards::BattleLayer() {
    if (engine::Transform* t = BattleConnections::Game().BattleLayer()) return t;
    // The leading :: is needed because inside this class BattleLayer names the member function.
    return ::BattleLayer::Sprite();
}

engine::Transform* FloatRewards::BurstLayer() {
    engine::Scene& scene = engine::Scene::Current();
    const std::string name = "LayerUI_" + std::to_string(BURST_LAYER);
    if (engine::GameObject* root = scene.FindRoot(name)) return &root->transform();
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform().SetLocalPosition({0, 0, static_cast<float>(BURST_LAYER)});
    return &root->transform();
}
