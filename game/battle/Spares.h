#pragma once
// Objects made at a level's set-up wait here, under an inactive holder at the scene's root, already
// through the Awake of their first activation (GameObject::WakeAsleep), so the lists and lookups an
// Awake builds are made before play. Moved to their layer, they are enabled then (OnEnable, their
// colliders joining the physics world), the moment a new object would have been made, so play goes as if
// it had been.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace spares {

/// The holder of the current scene (made on first use); null without a scene.
engine::Transform* Holder();
/// A spare is an object still under the holder.
bool IsSpare(const engine::GameObject& o);

/// A component with lists of its own to build once its object is made as a spare, which it would
/// otherwise build on its first wake (in the middle of play). It builds nothing that changes play.
class Prepared {
public:
    virtual ~Prepared() = default;
    virtual void PrepareSpare() = 0;
};

/// The template `path` instanced under the holder, every Prepared component of it prepared; null
/// without a scene or when the template cannot be loaded.
engine::GameObject* Make(std::string_view path);

/// Takes the last object of `ids` that is still a spare, dropping from the back the ids of objects gone
/// or already taken; null when none is left. The object stays asleep until it is moved to its layer.
engine::GameObject* TakeLast(std::vector<std::uint64_t>& ids);

/// How many of `ids` still name an object.
int CountAlive(const std::vector<std::uint64_t>& ids);

/// Forgets the ids in `ids` whose objects are gone.
void DropGone(std::vector<std::uint64_t>& ids);

/// Makes spares of `path` until `have` reaches `count`, their ids added to `ids`; stops at the first that
/// cannot be made or has no `T` (that one is destroyed again).
template <class T>
void MakeUpTo(std::string_view path, int have, int count, std::vector<std::uint64_t>& ids) {
    for (; have < count; ++have) {
        engine::GameObject* go = Make(path);
        if (!go) return;
        if (!go->GetComponent<T>()) {
            engine::GameObject::Destroy(go);
            return;
        }
        ids.push_back(go->GetInstanceID());
    }
}

}  // namespace spares
