#pragma once
// Set-up of the special-kind tests: the virus fixture plus the ship, the effects and the UI components
// the kinds' templates and the explosion effect use.
#include "engine/ui/UiScreen.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleComponents.h"
#include "game/battle/role/RoleManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {

class KindTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (HasFatalFailure()) return;
        engine::RegisterUiComponents();
        RegisterRoleComponents();
        EffectManager::ResetInstance();
        RoleManager::ResetInstance();
        UseLevel();
    }
    void TearDown() override {
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        EffectManager::ResetInstance();
        RoleManager::ResetInstance();
        BattleTest::TearDown();
    }

    /// A virus of "Venom" row `row` at `pos`, standing still (its speed and direction zeroed).
    template <class T = VenomCommon>
    T* Place(int row, float hitCount, engine::Vec2 pos, bool still = true) {
        VenomCommon* v = SpawnRow(row, hitCount, {pos.x, pos.y, 0});
        if (v && still) v->SetMoveSpeed(0, {});
        return dynamic_cast<T*>(v);
    }

    /// The ship at `pos` (world units).
    Player* Ship(engine::Vec2 pos) {
        Player* p = RoleManager::Instance().LeaderSpawn();
        if (p) p->transform().SetPosition({pos.x, pos.y, p->transform().position().z});
        return p;
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    /// Live viruses of the level, in pool order.
    static std::vector<VenomCommon*> Live() {
        std::vector<VenomCommon*> out;
        for (engine::Transform* t : BallManager::Instance().GetBarrierTrans())
            out.push_back(t->gameObject().GetComponent<VenomCommon>());
        return out;
    }
};

}  // namespace battletest
