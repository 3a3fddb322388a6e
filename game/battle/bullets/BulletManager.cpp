#include "game/battle/bullets/BulletManager.h"

#include "engine/core/Template.h"
#include "game/battle/role/BattleLayer.h"

BulletManager::BulletManager() : _parent(BattleLayer::Sprite()) {}

Bullet* BulletManager::SpawnBullet(BulletType key, const std::string& path) {
    std::vector<Bullet*>& list = _poolDic[key];
    for (Bullet* b : list) {
        if (b->isDirty) {
            ++_spawnCount;
            b->Init();
            return b;
        }
    }
    engine::GameObject* go = engine::Templates::Instantiate(path);
    if (!go) return nullptr;
    Bullet* b = go->GetComponent<Bullet>();
    if (!b) {
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    ++_spawnCount;
    b->Init();
    b->SetParent(_parent);
    list.push_back(b);
    return b;
}

void BulletManager::Clean() {
    for (auto& [key, list] : _poolDic) {
        for (Bullet* b : list)
            if (!b->isDirty) b->Clean();
    }
}

void BulletManager::Clean(BulletType key) {
    auto it = _poolDic.find(key);
    if (it == _poolDic.end()) return;
    for (Bullet* b : it->second)
        if (!b->isDirty) b->Clean();
}

void BulletManager::Destroy() {
    for (auto& [key, list] : _poolDic)
        for (Bullet* b : list) engine::GameObject::Destroy(&b->gameObject());
    _poolDic.clear();
}

const std::vector<Bullet*>& BulletManager::Pool(BulletType key) { return _poolDic[key]; }

int BulletManager::LiveCount() const {
    int n = 0;
    for (const auto& [key, list] : _poolDic)
        for (const Bullet* b : list) n += b->isDirty ? 0 : 1;
    return n;
}
