#pragma once
// Transform: local position (with z for draw order), rotation about z in degrees and scale; forms the
// object tree. The world matrix is cached and recomputed lazily after a change up the tree.
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    // Local space.
    const Vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p) {
        _localPosition = p;
        // Inline: thousands of objects move every frame. A clean root's matrix changes only in its
        // translation, which is the position itself, so it stays clean with the same bits.
        if (!_parent && !_dirty) {
            _world.tx = p.x;
            _world.ty = p.y;
            _worldZ = p.z;
            ++_version;
            if (!_children.empty()) MarkChildrenDirty();
            return;
        }
        MarkDirty();
    }
    float localRotation() const { return _localRotation; }  // degrees about z, counter-clockwise
    void SetLocalRotation(float degrees);
    const Vec3& localScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s);

    // World space.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    float rotation() const;  // degrees about z
    void SetRotation(float degrees);
    // Inline: the collision pass reads these for thousands of objects a frame.
    Vec3 lossyScale() const {
        if (_dirty) UpdateWorld();
        return _worldScale;
    }
    const Affine2& worldMatrix() const {
        if (_dirty) UpdateWorld();
        return _world;
    }
    Vec2 TransformPoint(Vec2 local) const { return worldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().Apply(world); }
    Vec2 TransformVector(Vec2 v) const { return worldMatrix().ApplyVector(v); }
    Vec2 up() const;     // world direction of local +y
    Vec2 right() const;  // world direction of local +x
    void Translate(const Vec3& delta) { SetLocalPosition(_localPosition + delta); }
    void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }

    // Tree.
    Transform* parent() const { return _parent; }
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    /// Room for `count` children in all, so objects joining later do not grow the list.
    void ReserveChildren(int count) { _children.reserve(static_cast<size_t>(std::max(count, 0))); }
    /// Walks an exact slash-separated path of child names ("Parent/HitText"); the first match at each step.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();

    /// Bumped on every change of this transform or an ancestor; lets caches notice movement.
    unsigned version() const { return _version; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void MarkChildrenDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    // Hot first: what the collision pass reads of thousands of transforms a frame (the dirty flag,
    // version, world matrix and scale) in the first 52 bytes, then what a move also touches.
    Transform* _parent = nullptr;
    mutable bool _dirty = true;
    mutable unsigned _version = 0;
    mutable Affine2 _world{};
    mutable Vec3 _worldScale{1, 1, 1};
    mutable float _worldZ = 0;
    Vec3 _localPosition{};
    float _localRotation = 0;
    std::vector<Transform*> _children;
    Vec3 _localScale{1, 1, 1};
    mutable float _worldRotation = 0;
    GameObject* _gameObject;
};

}  // namespace engine
