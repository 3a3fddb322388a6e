#include "game/battle/BattleConnections.h"

#include <memory>
#include <typeinfo>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mvc/Mediator.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/bullets/BulletManager.h"
// Coins and floating rewards.
#include "game/battle/coins/CoinDrops.h"
#include "game/battle/coins/CoinValueManager.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/rewards/RewardComponents.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/effects/IEffectAction.h"
#include "game/battle/levels/BattleWalls.h"
// Pick-up items and boosts.
#include "game/battle/boosts/BattleItem.h"
#include "game/battle/items/ItemKinds.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/role/RoleHooks.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "game/data/GameData.h"
#include "game/battle/role/RoleComponents.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomRegistry.h"
#include "game/core/AudioManager.h"
#include "game/core/BattleHooks.h"
#include "game/core/UpgradeHooks.h"
#include "game/core/GameFacade.h"
#include "game/core/StubScreens.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/TaskManager.h"
#include "game/services/NativeBridge.h"

namespace {

bool s_boostFactoryInstalled = false;

// What the application core asks of the battle.
class CoreToBattle final : public IBattleHooks {
public:
    void BallInit(int curLevel, const LevelStruct& row) override { BallManager::Instance().Init(curLevel, row); }
    void BallStart() override { BallManager::Instance().Start(); }
    void BallClean() override { BallManager::Instance().Clean(); }
    void BallPause() override { BallManager::Instance().Pause(); }
    void BallContinue() override { BallManager::Instance().Continue(); }
    void BallStop() override { BallManager::Instance().Stop(); }

    void RoleReset(bool full) override { RoleManager::Instance().Reset(full); }
    void LeaderSpawn() override { RoleManager::Instance().LeaderSpawn(); }
    void LeaderRest() override { RoleManager::Instance().LeaderRest(); }
    void SetWeaponsShooting(bool on) override { RoleManager::Instance().SetWeaponsShooting(on); }
    void LeaderScale() override { RoleManager::Instance().LeaderScale(); }
    void PauseLeader(bool a, bool b) override { RoleManager::Instance().PauseLeader(a, b); }
    void LeaderHurt() override { RoleManager::Instance().LeaderHurt(); }
    void WingmanPause() override { RoleManager::Instance().WingmanPause(); }
    void LeaderDropItems(ItemKind kind) override { RoleManager::Instance().LeaderDropItems(kind); }
    void ContinueLeader(bool a, bool b) override { RoleManager::Instance().ContinueLeader(a, b); }
    void WingmanPlay() override { RoleManager::Instance().WingmanPlay(); }
    void WingmanOut() override { RoleManager::Instance().WingmanOut(); }

    void BulletClean() override { BulletManager::Instance().Clean(); }
    void CleanAllItems() override { GameItemManager::Instance().CleanAllItems(); }
    void PauseAllItems() override { GameItemManager::Instance().PauseAllItems(); }
    void ContinueAllItems() override { GameItemManager::Instance().ContinueAllItems(); }
    void AddEffAction(int id, const char* actionClass) override {
        EffectManager::Instance().AddEffAction(static_cast<unsigned>(id), actionClass);
    }
};

// What the viruses and the level reach outside the battle.
class BattleToGame final : public BattleHooks {
public:
    engine::Transform* BattleLayer() override { return &UIManager::Instance().GetLayerTran(UIManager::LAYER_SPRITE); }
    float ScreenHalfWidth() override { return UIManager::Screen_WF > 0 ? UIManager::Screen_WF : 5.4f; }
    void LayerShake(int order, float duration, engine::Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) override {
        UIManager::Instance().LayerShake(order, duration, strength, vibrato, randomness, fadeOut);
    }
    void PlaySound(const std::string& name) override { AudioManager::Instance().PlaySound(name); }
    void Shake(int flag) override { NativeBridge::Instance().Shake(flag); }
    void ShowVibratorNoDelay(int milliseconds) override { NativeBridge::Instance().ShowVibratorNoDelay(milliseconds); }
    void AddTaskProgress(const std::string& task, int amount) override {
        if (task == "Destroy_1000") TaskManager::Instance().AddProgress(TaskType::Destroy_1000, amount);
        else if (task == "GetItem_20") TaskManager::Instance().AddProgress(TaskType::GetItem_20, amount);
    }
    // Coins: the level's coin value, kill drops and coin-bullet drops.
    void CoinValueInit() override { CoinValueManager::Instance().Init(); }
    void DropCoins(VenomCommon& venom) override { CoinDrops::Kill(venom); }
    void HitCoin(VenomCommon& venom) override { CoinDrops::Hit(venom); }
    // Pick-up items and the boost factors.
    int DropItemCount() override { return DropItemManager::Instance().DropItemCount(); }
    std::vector<int> DropItemWeight() override { return DropItemManager::Instance().DropItemWeight(); }
    void SpawnItem(engine::Vec3 localPos, int kind, engine::Vec2 dir, bool randomAngle) override {
        ItemSpawnManager::Instance().Sqawn(localPos.xy(), static_cast<ItemKind>(kind), dir, randomAngle);
    }
    bool ItemTest(int& testItem, int& minVenomLevel, float& chance) override {
        const ::ItemTest* t = ::ItemTest::Instance;
        if (!t) return false;
        testItem = static_cast<int>(t->TestItem);
        minVenomLevel = t->MinVenomLevel;
        chance = t->Chance;
        return true;
    }
    float BattleEnhanceBulletDamageFactor() override {
        return GameData::BattleItemData ? static_cast<float>(GameData::BattleItemData->BattleEnhanceBulletDamageFactor) : 1.0f;
    }
    float BattleItemWeakenVenomSpeedFactor() override {
        return GameData::BattleItemData ? GameData::BattleItemData->BattleItemWeakenVenomSpeedFactor : 1.0f;
    }
    void SpawnEffect(int id, engine::Vec2 position, engine::Vec2 scale) override {
        if (IEffectAction* action = EffectManager::Instance().GetEffAction(static_cast<unsigned>(id)))
            action->Spawn({position.x, position.y, 0}, {scale.x, scale.y, 1});
    }
};

// What the upgrade panel and its commands ask of the ship: a new side weapon mounted at once.
class UpgradeToBattle final : public IUpgradeHooks {
public:
    void ChangeLeaderWeapon() override { RoleManager::Instance().ChangeLeaderWeapon(); }
    float LeaderLocalY() override {
        engine::Transform* ship = RoleManager::Instance().GetLeader();
        return ship ? ship->localPosition().y : IUpgradeHooks::LeaderLocalY();
    }
};

// The walls stand on the battle screen from "BATTLE_WALL_ACTIVE" until the next "BATTLE_INIT".
class BattleWallMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "BATTLE_WALL";
    BattleWallMediator() : engine::Mediator(NAME) {}

    std::vector<std::string> ListNotificationInterests() const override {
        return {UINotifications::BATTLE_WALL_ACTIVE, UINotifications::BATTLE_VIEW_INIT};
    }
    void HandleNotification(const engine::Notification& n) override {
        engine::GameObject* wall = WallNode(n.Name() == UINotifications::BATTLE_WALL_ACTIVE);
        if (wall) wall->SetActive(n.Name() == UINotifications::BATTLE_WALL_ACTIVE);
    }

private:
    engine::GameObject* WallNode(bool create) {
        if (engine::GameObject* known = engine::Scene::Current().FindById(_wallId)) return known;
        auto* view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
        engine::GameObject* root = view ? view->Root() : nullptr;
        if (!root) return nullptr;
        engine::Transform* node = root->transform().Find("TranWall");
        if (!node && !create) return nullptr;
        if (!node) {
            engine::GameObject* made = engine::GameObject::Create("TranWall", &root->transform());
            engine::EnsureRectTransform(*made).Stretch();
            node = &made->transform();
        }
        // The screen is in UI units; the walls are built in world units, 100 UI units each.
        engine::GameObject* walls = engine::GameObject::Create("Walls", node);
        walls->transform().SetLocalScale({100, 100, 1});
        BattleWalls::Build(walls->transform());
        _wallId = node->gameObject().GetInstanceID();
        return &node->gameObject();
    }
    std::uint64_t _wallId = 0;
};

}  // namespace

void BattleConnections::Install() {
    RegisterRoleComponents();
    RegisterVenomComponents();
    RegisterItemComponents();
    // The ship's drops on a fail, and the boost objects of the battle-item stock.
    RoleHooks::SpawnItem = [](engine::Vec3 p, ItemKind kind, engine::Vec2 dir, bool randomAngle) {
        ItemSpawnManager::Instance().Sqawn(p.xy(), kind, dir, randomAngle);
    };
    if (!BattleItemManager::BoostFactory) {
        BattleItemManager::BoostFactory = [](const BattleItemStruct& row) -> std::shared_ptr<BattleItemBoost> {
            return BattleItem::Make(row);
        };
        s_boostFactoryInstalled = true;
    }
    // Coins and floating rewards: the pieces' components and the reward bursts.
    RegisterRewardComponents();
    FloatRewards::InstallEconomyHook();
    // Hooks a test installed before the boot stay; otherwise the real battle takes over.
    // Read into references first: clang warns on typeid of a call.
    const IBattleHooks& core = IBattleHooks::Get();
    const BattleHooks& battle = BattleHooks::Get();
    if (typeid(core) == typeid(IBattleHooks)) IBattleHooks::Install(std::make_unique<CoreToBattle>());
    if (typeid(battle) == typeid(BattleHooks)) BattleHooks::Install(std::make_unique<BattleToGame>());
    const IUpgradeHooks& upgrade = IUpgradeHooks::Get();
    if (typeid(upgrade) == typeid(IUpgradeHooks)) IUpgradeHooks::Install(std::make_unique<UpgradeToBattle>());
    GameFacade::Instance().RegisterMediator(std::make_shared<BattleWallMediator>());
}

void BattleConnections::Clear() {
    const IBattleHooks& core = IBattleHooks::Get();
    const BattleHooks& battle = BattleHooks::Get();
    if (typeid(core) == typeid(CoreToBattle)) IBattleHooks::Install(nullptr);
    if (typeid(battle) == typeid(BattleToGame)) BattleHooks::Install(nullptr);
    const IUpgradeHooks& upgrade = IUpgradeHooks::Get();
    if (typeid(upgrade) == typeid(UpgradeToBattle)) IUpgradeHooks::Install(nullptr);
    BallManager::ResetInstance();
    RoleManager::ResetInstance();
    // Pick-up items and boosts.
    GameItemManager::ResetInstance();
    ItemSpawnManager::ResetInstance();
    DropItemManager::ResetInstance();
    RoleHooks::SpawnItem = nullptr;
    if (s_boostFactoryInstalled) {
        BattleItemManager::BoostFactory = nullptr;
        s_boostFactoryInstalled = false;
    }
    BattleItemManager::Instance().ResetState();
    BulletManager::ResetInstance();
    EffectManager::ResetInstance();
    // Coins and floating rewards.
    FloatRewards::ClearEconomyHook();
    FloatPiecePool::ResetInstance();
    CoinValueManager::ResetInstance();
}
