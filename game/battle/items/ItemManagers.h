#pragma once
// The pick-up item pools (one per template path), the spawner that drops an item of a kind, and the
// per-level drop budget and weights.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Singleton.h"
#include "game/data/GameEnums.h"

namespace engine {
class Transform;
}
class GameItem;
class ItemBase;

class GameItemManager : public Singleton<GameItemManager> {
public:
    /// Physics layer of the items: they meet the walls and the ship, not viruses or bullets.
    static constexpr int LAYER = 11;

    template <class T>
    T* Spawn(const std::string& name, const std::string& path) {
        return dynamic_cast<T*>(SpawnItem(name, path, nullptr));
    }
    template <class T>
    T* Spawn(const std::string& name, const std::string& path, engine::Transform* parent) {
        return dynamic_cast<T*>(SpawnItem(name, path, parent));
    }
    /// A parked object of the pool, or a new one (a spare when one is left, else from the template);
    /// null when the template is missing.
    GameItem* SpawnItem(const std::string& name, const std::string& path, engine::Transform* parent);
    /// Builds spares of the pool `name` (template `path`) at a level's set-up until the pool and its
    /// spares hold `count`; a spare wakes and joins the pool only where a new item would have been made.
    void Reserve(const std::string& name, const std::string& path, int count);
    int SpareCount(const std::string& name) const;

    void Clean(const std::string& name);
    void Pause(const std::string& name);
    void Continue(const std::string& name);
    void Destroy(const std::string& name);
    void CleanAllItems();
    void PauseAllItems();
    void ContinueAllItems();

    /// Live objects of a pool, parked or not.
    std::vector<GameItem*> Pool(const std::string& name);

private:
    friend class Singleton<GameItemManager>;
    GameItemManager() = default;
    struct Entry {
        std::uint64_t id = 0;
        GameItem* item = nullptr;
    };
    std::vector<Entry>& List(const std::string& name);
    static bool Live(const Entry& e);
    std::map<std::string, std::vector<Entry>> _poolDic;
    std::map<std::string, std::vector<std::uint64_t>> _spares;  // object ids, not awake yet
};

class ItemSpawnManager : public Singleton<ItemSpawnManager> {
public:
    /// Drops one item of `kind` at `position` (local to the battle layer); null for a kind outside 1..8.
    ItemBase* Sqawn(engine::Vec2 position, ItemKind kind, engine::Vec2 direction, bool randomAngle);
    /// The good kinds.
    static const std::array<int, 5>& ForwardItem() {
        static constexpr std::array<int, 5> kGood{1, 2, 3, 4, 8};
        return kGood;
    }
    /// Spares of every kind the level can drop, as many as its item budget lets drop (set-up).
    void ReserveForLevel();

private:
    friend class Singleton<ItemSpawnManager>;
    ItemSpawnManager() = default;
};

class DropItemManager : public Singleton<DropItemManager> {
public:
    int DropCount = 2;
    int DropCountMax = 5;

    /// The level's item budget, raised by repeated fails.
    int DropItemCount() const;
    /// The level's weights per kind (entry i is kind i + 1); only good kinds after repeated fails.
    /// Worked out anew at each call into the same list, which the next call overwrites.
    const std::vector<int>& DropItemWeight() const;

private:
    friend class Singleton<DropItemManager>;
    DropItemManager() = default;
    mutable std::vector<int> _weights;
};
