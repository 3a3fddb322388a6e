/*
 * Pools the pick-ups, spawns them by kind and works out how many a level may drop and with which
 * weights. ItemSpawnManager turns a kind into a path, gets an object from GameItemManager and
 * starts it with Init. ReserveForLevel asks DropItemManager for the budget and weights and makes
 * spares ahead of play, so the current level and fail count must be set before it. Kind k is entry
 * k - 1 in both the path list and the weights.
 */
#include "game/battle/items/ItemManagers.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/Spares.h"
#include "game/battle/items/ItemBase.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/GameFlowCommand.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/data/ResetRegistry.h"

void ItemTest::Deserialize(const nlohmann::json& fields) {
    // Read as a number, since the field is an enum; TestItem changes only when ReadField reports a
    // value.
    int kind = static_cast<int>(TestItem);
    if (engine::ReadField(fields, "TestItem", kind)) TestItem = static_cast<ItemKind>(kind);
    engine::ReadField(fields, "MinVenomLevel", MinVenomLevel);
    engine::ReadField(fields, "Chance", Chance);
}

// ---- Pools -------------------------------------------------------------------------------------------

bool GameItemManager::Live(const Entry& e) {
    return engine::Scene::HasCurrent() && engine::Scene::Current().FindById(e.id) == &e.item->gameObject();
}

// Each lookup drops dead entries first, so callers can use the returned items directly. An unknown
// name gets an empty pool.
std::vector<GameItemManager::Entry>& GameItemManager::List(const std::string& name) {
    std::vector<Entry>& list = _poolDic[name];
    // Objects of a scene that went away (a restart) leave the pool.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !Live(e); }), list.end());
    return list;
}

// Looks for an object in three places, cheapest first: a free one in the pool, a spare made ahead,
// then a new one from the template. A reused item stays dirty until its Init, so a second spawn
// before that would return the same object.
GameItem* GameItemManager::SpawnItem(const std::string& name, const std::string& path, engine::Transform* parent) {
    if (!parent) parent = BattleLayer::Sprite();
    std::vector<Entry>& list = List(name);
    for (const Entry& e : list) {
        if (e.item->IsDirty()) {
            e.item->SetParent(parent);
            return e.item;
        }
    }
    engine::GameObject* go = nullptr;
    if (auto spare = _spares.find(name); spare != _spares.end()) go = spares::TakeLast(spare->second);
    if (!go) go = engine::Templates::Instantiate(path);
    if (!go) return nullptr;
    auto* item = go->GetComponent<GameItem>();
    // The object is destroyed here, as nothing else would keep track of it.
    if (!item) {
        engine::Log::Error("resource error: " + path + " holds no item");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Items pass through layers 8 and 10 and through each other; setting this again for each new
    // object changes nothing.
    engine::Physics2D::IgnoreLayerCollision(LAYER, 8);
    engine::Physics2D::IgnoreLayerCollision(LAYER, 10);
    engine::Physics2D::IgnoreLayerCollision(LAYER, LAYER);
    item->SetParent(parent);
    list.push_back({go->GetInstanceID(), item});
    return item;
}

void GameItemManager::Reserve(const std::string& name, const std::string& path, int count) {
    engine::Transform* holder = spares::Holder();
    if (!holder) return;
    std::vector<std::uint64_t>& list = _spares[name];
    spares::DropGone(list);
    std::vector<Entry>& pool = List(name);
    // Pooled items count towards the total: with 1 spare, 2 pooled and a count of 5, two more are
    // needed.
    int have = static_cast<int>(list.size() + pool.size());
    spares::MakeUpTo<GameItem>(path, have, count, list);
    // The spares join the pool's list as they wake: room for all of them now.
    pool.reserve(pool.size() + list.size());
}

int GameItemManager::SpareCount(const std::string& name) const {
    auto it = _spares.find(name);
    return it == _spares.end() ? 0 : spares::CountAlive(it->second);
}

std::vector<GameItem*> GameItemManager::Pool(const std::string& name) {
    std::vector<GameItem*> out;
    for (const Entry& e : List(name)) out.push_back(e.item);
    return out;
}

void GameItemManager::Clean(const std::string& name) {
    // Cleaning may end effects that touch other pools; work on a copy.
    const std::vector<Entry> list = List(name);
    for (const Entry& e : list)
        if (Live(e) && !e.item->IsDirty()) e.item->Clean();
}

void GameItemManager::Pause(const std::string& name) {
    // List has just dropped the dead entries, so only free items are left to skip.
    for (const Entry& e : List(name))
        if (!e.item->IsDirty()) e.item->Pause();
}

void GameItemManager::Continue(const std::string& name) {
    for (const Entry& e : List(name))
        if (!e.item->IsDirty()) e.item->Continue();
}

void GameItemManager::Destroy(const std::string& name) {
    // Uses find, not List, so an unknown name adds no pool. The entries are therefore unpruned and
    // need the Live check. Spares are left alone.
    auto it = _poolDic.find(name);
    if (it == _poolDic.end()) return;
    for (const Entry& e : it->second)
        if (Live(e)) e.item->Dispose();
    it->second.clear();
}

void GameItemManager::CleanAllItems() {
    // Works because Sqawn uses the path as the pool name as well; an item pooled under another
    // name would be missed.
    for (const char* path : ResPath::ITEM_LIST) Clean(path);
}
void GameItemManager::PauseAllItems() {
    for (const char* path : ResPath::ITEM_LIST) Pause(path);
}
void GameItemManager::ContinueAllItems() {
    for (const char* path : ResPath::ITEM_LIST) Continue(path);
}

// ---- Spawning ----------------------------------------------------------------------------------------

namespace {
// Built once, at the first level's set-up: a drop looks its pool up by the path.
const std::array<std::string, 8>& ItemPaths() {
    // Needs at least eight entries in ITEM_LIST, in the order of the kinds.
    static const std::array<std::string, 8> kPaths = [] {
        std::array<std::string, 8> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = ResPath::ITEM_LIST[i];
        return out;
    }();
    return kPaths;
}
}  // namespace

ItemBase* ItemSpawnManager::Sqawn(engine::Vec2 position, ItemKind kind, engine::Vec2 direction, bool randomAngle) {
    const int k = static_cast<int>(kind);
    // Kinds run from 1 to 8, and kind 3 takes path 2; anything else is logged and gives null.
    if (k < 1 || k > 8) {
        engine::Log::Error("ItemBase Type is nil");
        return nullptr;
    }
    const std::string& path = ItemPaths()[static_cast<size_t>(k - 1)];
    ItemBase* item = GameItemManager::Instance().Spawn<ItemBase>(path, path);
    if (!item) return nullptr;
    item->Init({position.x, position.y, 0}, kind, direction, randomAngle);
    return item;
}

void ItemSpawnManager::ReserveForLevel() {
    // A level drops at most its budget of items, each of a kind its weights allow; the good kinds
    // after repeated fails are among them.
    const int budget = DropItemManager::Instance().DropItemCount();
    if (budget < 1) return;
    // A copy, because DropItemWeight returns a shared list that its next call rewrites.
    const std::vector<int> weights = DropItemManager::Instance().DropItemWeight();
    for (size_t i = 0; i < weights.size() && i < ResPath::ITEM_LIST.size(); ++i) {
        if (weights[i] <= 0) continue;
        const std::string& path = ItemPaths()[i];
        // Each allowed kind gets the whole budget, since all drops could be of one kind: a budget
        // of 4 with three kinds asks for up to 12 objects.
        GameItemManager::Instance().Reserve(path, path, budget);
    }
    // What a drop and a pick-up record, for every item the budget lets drop: the kinds of the drops
    // ("k,"), the effects running at once and the kinds picked up.
    GameFlowData::GetDropItemsInGame.reserve(GameFlowData::GetDropItemsInGame.size() + 2 * static_cast<size_t>(budget));
    RoleManager::Instance().ItemsInEffect.reserve(RoleManager::Instance().ItemsInEffect.size() + static_cast<size_t>(budget));
    GameData::ItemsInCurrentLevel.reserve(GameData::ItemsInCurrentLevel.size() + static_cast<size_t>(budget));
}

// ---- Drop rules --------------------------------------------------------------------------------------

namespace {
// CurLevel counts from 0; outside the table there is no row, and the callers must handle null.
const LevelStruct* CurrentLevelRow() {
    const auto& levels = ConfigManager::Instance().LevelJson;
    if (GameData::CurLevel < 0 || GameData::CurLevel >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(GameData::CurLevel)];
}
}  // namespace

// The level's own number plus one for each fail after the second, capped at DropCountMax. With a
// base of 2 and 5 fails the bonus is 3, or the cap if lower, so the result is at most 5. Without a
// row the base is 0, but the bonus still counts.
int DropItemManager::DropItemCount() const {
    const LevelStruct* row = CurrentLevelRow();
    const int base = row && !row->ItemsDropNum.empty() ? row->ItemsDropNum.front() : 0;
    return std::min(DropCountMax, std::max(0, GameData::FailCount - 2)) + base;
}

const std::vector<int>& DropItemManager::DropItemWeight() const {
    const LevelStruct* row = CurrentLevelRow();
    std::vector<int>& weights = _weights;
    if (!row) {
        weights.clear();
        return weights;
    }
    weights.assign(row->ItemsDropWeight.begin(), row->ItemsDropWeight.end());
    if (GameData::FailCount >= DropCount) {
        const auto& good = ItemSpawnManager::ForwardItem();
        // Weights are set to zero, not removed, so that positions still match the kinds: 10, 20,
        // 30 with good kinds 1 and 3 becomes 10, 0, 30.
        for (size_t i = 0; i < weights.size(); ++i)
            if (std::find(good.begin(), good.end(), static_cast<int>(i) + 1) == good.end()) weights[i] = 0;
    }
    return weights;
}

namespace {
// The initialiser does the work: it registers the reset as the program loads, and nothing reads
// the constant. All three managers are reset together.
[[maybe_unused]] const bool kReset = ResetRegistry::Add(ResetRegistry::kBattle, "pick-up items", [] {
    GameItemManager::ResetInstance();
    ItemSpawnManager::ResetInstance();
    DropItemManager::ResetInstance();
});
}  // namespace
