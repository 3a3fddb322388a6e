#pragma once
// Objects made at a level's set-up wait here, built but not awake: under an inactive holder at the
// scene's root. Moved to their layer, they wake then (Awake, OnEnable, their colliders joining the
// physics world), the moment a new object would have been made, so play goes as if it had been.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace spares {

/// The holder of the current scene (made on first use); null without a scene.
engine::Transform* Holder();
/// A spare is an object still under the holder.
bool IsSpare(const engine::GameObject& o);

}  // namespace spares
