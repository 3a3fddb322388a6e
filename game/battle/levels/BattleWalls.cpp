/*
 * Places four static boxes around the parent's origin, their inner faces on the field's edges, and
 * returns the colliders in table order.
 */
#include "game/battle/levels/BattleWalls.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/viruses/BarrierBase.h"
#include "game/data/GameData.h"

std::array<engine::BoxCollider2D*, 4> BattleWalls::Build(engine::Transform& parent) {
    const float w = GameData::SCENE_WIDE_HALF, h = GameData::SCENE_HEIGHT_HALF, t = kThickness;
    struct Wall {
        const char* tag;
        engine::Vec2 center, size;
    };
    // Centres lie half a thickness beyond the edge: with w = 5.4 and t = 1 the right wall spans
    // 5.4 to 6.4. Top and bottom reach t further at both ends, which closes the corners.
    const Wall walls[4] = {
        {BarrierBase::TAG_WALLTOP, {0, h + t / 2}, {2 * (w + t), t}},
        {BarrierBase::TAG_WALLLEFT, {-w - t / 2, 0}, {t, 2 * (h + kSideOverhang)}},
        {BarrierBase::TAG_WALLRIGHT, {w + t / 2, 0}, {t, 2 * (h + kSideOverhang)}},
        {BarrierBase::TAG_WALLBUTTOM, {0, -h - t / 2}, {2 * (w + t), t}},
    };
    std::array<engine::BoxCollider2D*, 4> out{};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = engine::GameObject::Create(walls[i].tag, &parent);
        o->SetTag(walls[i].tag);
        o->transform().SetLocalPosition({walls[i].center.x, walls[i].center.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(walls[i].size);
        box->SetStatic(true);
        out[static_cast<size_t>(i)] = box;
    }
    return out;
}
