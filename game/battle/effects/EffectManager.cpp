/*
 * Hands out reusable effects by name and holds the actions that ask for them. A spawn goes through
 * PooledSpawn, which tries an inactive pooled instance first, then a spare built by Reserve, then
 * a fresh copy of the template. Pools hold plain pointers to awake effects and are pruned of
 * destroyed ones before reuse, while spares are held as object ids and looked up in the current
 * scene. The pool sets no cap itself: the caller passes in whether a new instance may be made.
 */
#include "game/battle/effects/EffectManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/battle/effects/MainHitEffAction.h"
#include "game/battle/effects/Weapon1HitEffAction.h"
#include "game/battle/effects/Weapon2HitEffAction.h"
#include "game/battle/effects/Weapon3HitEffAction.h"
#include "game/battle/effects/Weapon4HitEffAction.h"
#include "game/battle/effects/Weapon5HitEffAction.h"
#include "game/battle/effects/VenomBombEffect.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/battle/Spares.h"
#include "game/battle/role/BattleLayer.h"
#include "game/data/ResetRegistry.h"

void EffectManager::Add(const std::string& name, EffectBehaviour* effect) { _poolDic[name].push_back(effect); }

void EffectManager::Prune(std::vector<EffectBehaviour*>& list) {
    // Destroyed objects (a test scene ending, an isDestroy effect) must not be handed out again.
    std::erase_if(list, [](EffectBehaviour* e) { return e->IsDestroyed(); });
}

EffectBehaviour* EffectManager::GetEffect(std::string_view name) {
    auto it = _poolDic.find(name);
    if (it == _poolDic.end()) return nullptr;
    // Pruning comes first because the loop below reads each effect's game object, which must not
    // be done on a destroyed one.
    Prune(it->second);
    for (EffectBehaviour* e : it->second)
        if (!e->gameObject().activeSelf()) return e;
    return nullptr;
}

void EffectManager::AddEffAction(unsigned id, std::unique_ptr<IEffectAction> action) {
    if (_effDic.count(id)) return;
    _effDic.emplace(id, std::move(action));
}

// The manager keeps ownership; the pointer is null for an id that was not registered.
IEffectAction* EffectManager::GetEffAction(unsigned id) {
    auto it = _effDic.find(id);
    return it == _effDic.end() ? nullptr : it->second.get();
}

bool EffectManager::AddEffAction(unsigned id, std::string_view actionClass) {
    std::unique_ptr<IEffectAction> a;
    if (actionClass == "VenomBombEffect") a = std::make_unique<VenomBombEffect>();
    else if (actionClass == "MainHitEffAction") a = std::make_unique<MainHitEffAction>();
    else if (actionClass == "Weapon1HitEffAction") a = std::make_unique<Weapon1HitEffAction>();
    else if (actionClass == "Weapon2HitEffAction") a = std::make_unique<Weapon2HitEffAction>();
    else if (actionClass == "Weapon3HitEffAction") a = std::make_unique<Weapon3HitEffAction>();
    else if (actionClass == "Weapon4HitEffAction") a = std::make_unique<Weapon4HitEffAction>();
    else if (actionClass == "Weapon5HitEffAction") a = std::make_unique<Weapon5HitEffAction>();
    if (!a) return false;
    // The result reports only that the class name is known: it is true even when the id was taken
    // and the new action is dropped.
    AddEffAction(id, std::move(a));
    return true;
}

void EffectManager::RegisterDefaultActions() {
    // Weapon 1 has id 7, so ids 3 to 6 belong to weapons 2 to 5.
    AddEffAction(1, std::make_unique<VenomBombEffect>());
    AddEffAction(2, std::make_unique<MainHitEffAction>());
    AddEffAction(3, std::make_unique<Weapon2HitEffAction>());
    AddEffAction(4, std::make_unique<Weapon3HitEffAction>());
    AddEffAction(5, std::make_unique<Weapon4HitEffAction>());
    AddEffAction(6, std::make_unique<Weapon5HitEffAction>());
    AddEffAction(7, std::make_unique<Weapon1HitEffAction>());
}

EffectBehaviour* EffectManager::PooledSpawn(std::string_view name, std::string_view path, bool canCreate,
                                            const engine::Vec3& position) {
    EffectBehaviour* e = GetEffect(name);
    if (!e) {
        // The cap blocks only new instances, spares included; a free pooled one is reused even
        // when canCreate is false.
        if (!canCreate) return nullptr;
        engine::GameObject* go = TakeSpare(name);
        if (!go) go = engine::Templates::Instantiate(path);
        if (!go) return nullptr;
        e = go->GetComponent<EffectBehaviour>();
        if (!e) {
            // A template without an EffectBehaviour can't be pooled, so its object is destroyed
            // rather than left stray in the scene.
            engine::GameObject::Destroy(go);
            return nullptr;
        }
        // Only a new instance is given its parent here; a reused one keeps the parent it has.
        e->SetParent(BattleLayer::Sprite());
    } else {
        e->gameObject().SetActive(true);
    }
    // Set after parenting, since the position is local to the parent.
    e->transform().SetLocalPosition(position);
    return e;
}

void EffectManager::Reserve(const std::string& name, const std::string& path, int count) {
    engine::Transform* holder = spares::Holder();
    if (!holder) return;
    std::vector<std::uint64_t>& list = _spares[name];
    spares::DropGone(list);
    // Spares and pooled effects both count towards the target, so a call at a later level only
    // fills the gap: with count 10, 3 spares and 4 pooled effects, 3 more are needed. Destroyed
    // ones are dropped first, or they would hide a shortage.
    int have = static_cast<int>(list.size());
    if (auto it = _poolDic.find(name); it != _poolDic.end()) {
        Prune(it->second);
        have += static_cast<int>(it->second.size());
    }
    // Every spare that wakes joins the pool's list.
    _poolDic[name].reserve(static_cast<size_t>(std::max(count, 0)));
    spares::MakeUpTo<EffectBehaviour>(path, have, count, list);
    // Each spare enters the pool on its first wake, in play.
    _poolDic[name].reserve(static_cast<size_t>(std::max(count, 0)));
}

void EffectManager::ReserveActions() {
    for (auto& [id, action] : _effDic) action->Reserve();
}

int EffectManager::SpareCount(const std::string& name) const {
    auto it = _spares.find(name);
    return it == _spares.end() ? 0 : spares::CountAlive(it->second);
}

engine::GameObject* EffectManager::TakeSpare(std::string_view name) {
    auto it = _spares.find(name);
    return it == _spares.end() ? nullptr : spares::TakeLast(it->second);
}

// The spare stays in the list, so a later spawn can still take it. Ids whose object is gone are
// skipped.
const engine::GameObject* EffectManager::PeekSpare(std::string_view name) const {
    auto it = _spares.find(name);
    if (it == _spares.end() || !engine::Scene::HasCurrent()) return nullptr;
    for (std::uint64_t id : it->second)
        if (const engine::GameObject* go = engine::Scene::Current().FindById(id); go && spares::IsSpare(*go)) return go;
    return nullptr;
}

namespace {
// Runs f on the active effects of one pool; an unknown name does nothing. The list is walked in
// place, so f must not add to it or remove from it.
template <class F>
void ForActive(std::map<std::string, std::vector<EffectBehaviour*>, std::less<>>& pools, const std::string& name, F&& f) {
    auto it = pools.find(name);
    if (it == pools.end()) return;
    for (EffectBehaviour* e : it->second)
        if (!e->IsDestroyed() && e->gameObject().activeSelf()) f(*e);
}
}  // namespace

void EffectManager::Play(const std::string& name) { ForActive(_poolDic, name, [](EffectBehaviour& e) { e.Play(); }); }
void EffectManager::Pause(const std::string& name) { ForActive(_poolDic, name, [](EffectBehaviour& e) { e.Pause(); }); }
void EffectManager::Stop(const std::string& name) { ForActive(_poolDic, name, [](EffectBehaviour& e) { e.Stop(); }); }
void EffectManager::Clean(const std::string& name) { ForActive(_poolDic, name, [](EffectBehaviour& e) { e.Clean(); }); }
// Only the manager's records go; the effects and spares themselves stay in the scene. Destroy is
// the call that ends the objects too.
void EffectManager::Remove(const std::string& name) {
    _poolDic.erase(name);
    _spares.erase(name);
}

void EffectManager::Destroy(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        auto it = _poolDic.find(n);
        if (it == _poolDic.end()) continue;
        for (EffectBehaviour* e : it->second)
            if (!e->IsDestroyed()) engine::GameObject::Destroy(&e->gameObject());
        it->second.clear();
    }
    // A separate pass, because a name can have spares before it has any pool, and the loop above
    // skips such names. Both passes empty the lists but keep their entries.
    for (const std::string& n : names) {
        auto it = _spares.find(n);
        if (it == _spares.end() || !engine::Scene::HasCurrent()) continue;
        for (std::uint64_t id : it->second)
            if (engine::GameObject* go = engine::Scene::Current().FindById(id)) engine::GameObject::Destroy(go);
        it->second.clear();
    }
}

// An unknown name gets an empty pool, so there is always a list to refer to. The reference holds
// until that name is removed or the manager is reset.
const std::vector<EffectBehaviour*>& EffectManager::Pool(const std::string& name) { return _poolDic[name]; }

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "EffectManager", [] { EffectManager::ResetInstance(); });
}  // namespace
