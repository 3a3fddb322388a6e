/*
 * Hands out bullets from one growing list per kind, preferring a parked one, then a prepared
 * spare, then a fresh template instance. Parking a pooled bullet reports back through OnParked,
 * which keeps each list's search start correct. Spares are held by object id and enter a list only
 * when SpawnBullet takes them.
 */
#include "game/battle/bullets/BulletManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/battle/Spares.h"
#include "game/battle/role/BattleLayer.h"
#include "game/data/ResetRegistry.h"

BulletManager::BulletManager() : _parent(BattleLayer::Sprite()) {}

Bullet* BulletManager::SpawnBullet(BulletType key, std::string_view path) {
    PoolList& pool = _poolDic[key];
    std::vector<Bullet*>& list = pool.bullets;
    std::size_t& first = pool.firstFree;
    for (std::size_t i = first; i < list.size(); ++i) {
        Bullet* b = list[i];
        if (b->isDirty) {
            ++_spawnCount;
            // Everything up to i is now live. With firstFree 2 and bullet 5 the first parked one,
            // the next search starts at 6; if bullet 1 then parks, OnParked moves it back to 1.
            first = i + 1;
            b->Init();
            return b;
        }
    }
    first = list.size();
    engine::GameObject* go = nullptr;
    if (auto spare = _spares.find(key); spare != _spares.end()) go = spares::TakeLast(spare->second);
    // A spare is set up like a new bullet, which it wakes as when it joins the layer below.
    if (!go) go = engine::Templates::Instantiate(path);
    if (!go) return nullptr;
    Bullet* b = go->GetComponent<Bullet>();
    if (!b) {
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    ++_spawnCount;
    b->Init();
    b->SetParent(_parent);
    // Until these are set _poolIndex is -1, and a Clean would not report to the pool.
    b->_poolKey = key;
    b->_poolIndex = static_cast<int>(list.size());
    list.push_back(b);
    return b;
}

void BulletManager::Reserve(BulletType key, std::string_view path, int count) {
    engine::Transform* holder = spares::Holder();
    if (!holder) return;
    std::vector<std::uint64_t>& list = _spares[key];
    spares::DropGone(list);
    std::vector<Bullet*>& pool = _poolDic[key].bullets;
    // Live and parked bullets count along with spares: a pool of 6 and 2 spares leave 2 to build
    // for a count of 10.
    int have = static_cast<int>(list.size() + pool.size());
    spares::MakeUpTo<Bullet>(path, have, count, list);
    // The spares join the pool's list as they wake: room for all of them now.
    pool.reserve(pool.size() + list.size());
}

int BulletManager::SpareCount(BulletType key) const {
    auto it = _spares.find(key);
    if (it == _spares.end() || !engine::Scene::HasCurrent()) return 0;
    int n = 0;
    // A spare may have been destroyed with its scene, so only ids that still resolve count.
    for (std::uint64_t id : it->second) n += engine::Scene::Current().FindById(id) != nullptr;
    return n;
}

void BulletManager::OnParked(const Bullet& bullet) {
    auto it = _poolDic.find(bullet._poolKey);
    const auto i = static_cast<std::size_t>(bullet._poolIndex);
    if (it == _poolDic.end()) return;
    PoolList& pool = it->second;
    // The slot must still hold this very bullet. Parking at or beyond firstFree changes nothing,
    // as the search will pass there anyway.
    if (i < pool.bullets.size() && pool.bullets[i] == &bullet && i < pool.firstFree) pool.firstFree = i;
}

void BulletManager::Clean() {
    for (auto& [key, pool] : _poolDic) {
        for (Bullet* b : pool.bullets)
            if (!b->isDirty) b->Clean();
    }
}

void BulletManager::Clean(BulletType key) {
    auto it = _poolDic.find(key);
    if (it == _poolDic.end()) return;
    for (Bullet* b : it->second.bullets)
        if (!b->isDirty) b->Clean();
}

void BulletManager::Destroy() {
    for (auto& [key, pool] : _poolDic)
        for (Bullet* b : pool.bullets) {
            // Cuts the tie to the list, so a later Clean on the bullet cannot report a place that
            // no longer exists.
            b->_poolIndex = -1;
            engine::GameObject::Destroy(&b->gameObject());
        }
    _poolDic.clear();
    if (engine::Scene::HasCurrent())
        for (auto& [key, ids] : _spares)
            for (std::uint64_t id : ids)
                if (engine::GameObject* go = engine::Scene::Current().FindById(id)) engine::GameObject::Destroy(go);
    _spares.clear();
}

// Asking for a kind not used yet creates its empty list.
const std::vector<Bullet*>& BulletManager::Pool(BulletType key) { return _poolDic[key].bullets; }

int BulletManager::LiveCount() const {
    int n = 0;
    for (const auto& [key, pool] : _poolDic)
        for (const Bullet* b : pool.bullets) n += b->isDirty ? 0 : 1;
    return n;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "BulletManager", [] { BulletManager::ResetInstance(); });
}  // namespace
