#pragma once
// The bullet pools by kind: parked bullets are reused, the lists only grow.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/bullets/Bullet.h"
#include "game/core/Singleton.h"

class BulletManager : public Singleton<BulletManager> {
public:
    /// The first parked bullet of the kind, or a new one from the template; null when the object is not a T.
    template <class T>
    T* Spawn(BulletType key, std::string_view path) {
        return dynamic_cast<T*>(SpawnBullet(key, path));
    }
    Bullet* SpawnBullet(BulletType key, std::string_view path);

    /// Parks every live bullet (pass, fail, an in-battle dialogue).
    void Clean();
    void Clean(BulletType key);
    /// Destroys every pooled object and empties the lists.
    void Destroy();

    const std::vector<Bullet*>& Pool(BulletType key);
    /// A pooled bullet was parked: the search for a free one starts no later than its place.
    void OnParked(const Bullet& bullet);
    int LiveCount() const;
    /// Bullets handed out so far, reused ones included.
    long long SpawnCount() const { return _spawnCount; }
    /// Builds spares of the kind (template `path`) at a level's set-up until its pool and spares hold
    /// `count`; a spare wakes and joins the pool only where a new bullet would have been made.
    void Reserve(BulletType key, std::string_view path, int count);
    int SpareCount(BulletType key) const;

private:
    friend class Singleton<BulletManager>;
    BulletManager();

    struct PoolList {
        std::vector<Bullet*> bullets;
        // Every bullet before this index is live, so the search for a parked one starts here.
        std::size_t firstFree = 0;
    };
    std::map<BulletType, PoolList> _poolDic;
    std::map<BulletType, std::vector<std::uint64_t>> _spares;  // object ids, not awake yet
    engine::Transform* _parent = nullptr;
    long long _spawnCount = 0;
};
