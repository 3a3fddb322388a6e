#pragma once
// The pools of floating pieces, one per template path and parent layer: parked pieces are reused, the
// lists only grow. A piece joins its layer once, when it is made, so its sorting order is raised once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/rewards/FloatCoin.h"
#include "game/core/Singleton.h"

namespace engine {
class Transform;
}

class FloatPiecePool : public Singleton<FloatPiecePool> {
public:
    /// A parked piece of `path` under `parent`, or a new one from the template; null when the template
    /// is missing or holds no T.
    template <class T>
    T* Take(std::string_view path, engine::Transform* parent) {
        return dynamic_cast<T*>(TakePiece(path, parent));
    }
    FloatCoin* TakePiece(std::string_view path, engine::Transform* parent);

    /// Every piece made for `path` under `parent`, parked or flying.
    std::vector<FloatCoin*> Pieces(std::string_view path, engine::Transform* parent);
    int FlyingCount() const;
    /// Pieces made from templates so far (reuse makes none; a spare counts once it is taken).
    int MadeCount() const { return _made; }
    /// Builds spares of `path` under `parent` at a level's set-up until its pool and spares hold
    /// `count`; a spare wakes and joins the pool only where a new piece would have been made.
    void Reserve(std::string_view path, engine::Transform* parent, int count);
    int SpareCount(std::string_view path, engine::Transform* parent);

private:
    friend class Singleton<FloatPiecePool>;
    FloatPiecePool() = default;

    struct Entry {
        std::uint64_t id = 0;  // the object's id: pieces of a scene that went away are dropped
        FloatCoin* piece = nullptr;
    };
    struct Pool {
        std::string path;
        std::uint64_t parentId = 0;
        std::vector<Entry> pieces;
        std::vector<std::uint64_t> spares;  // object ids, not awake yet
    };
    static bool Live(const Entry& e);
    static std::uint64_t IdOf(engine::Transform* parent);
    /// A handful of pools, searched in place: taking a piece allocates nothing once the pool has grown.
    Pool* Find(std::string_view path, std::uint64_t parentId);

    std::vector<Pool> _pools;
    int _made = 0;
};
