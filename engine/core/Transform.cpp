/*
 * Keeps each node's world matrix, depth, rotation and scale as a cache built from its local values
 * and its parent's cache. Local setters store a value and push a dirty flag down the subtree;
 * world getters pull, rebuilding through UpdateWorld only what is flagged. World setters convert
 * to local values and go through the local setters. The tree is stored from both ends, as a parent
 * pointer and as an entry in the parent's child list, or in the scene's roots for a node without a
 * parent, so both ends must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::MarkDirty() {
    _dirty = true;
    ++_version;
    // Goes down even when the flag was already set, so each change moves the version of the whole
    // subtree.
    MarkChildrenDirty();
}

void Transform::MarkChildrenDirty() {
    for (Transform* c : _children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!_dirty) return;
    Affine2 local = Affine2::TRS(_localPosition.xy(), _localRotation, _localScale.xy());
    if (_parent) {
        // The parent's cached fields are read directly below, so they must be current first.
        _parent->UpdateWorld();
        _world = _parent->_world * local;
        // Depth adds up outside the 2D matrix, so a parent's rotation or scale leaves it alone:
        // parent 2 plus local 3 gives 5.
        _worldZ = _parent->_worldZ + _localPosition.z;
        _worldRotation = _parent->_worldRotation + _localRotation;
        _worldScale = Vec3::Scale(_parent->_worldScale, _localScale);
    } else {
        _world = local;
        _worldZ = _localPosition.z;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _dirty = false;
}

void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    _localScale = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return {_world.tx, _world.ty, _worldZ};
}

void Transform::SetPosition(const Vec3& p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    // Under an unrotated parent at x 10 with scale 2, a world x of 14 becomes local x 2.
    Vec2 local = _parent->worldMatrix().Inverse().Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - _parent->position().z});
}

float Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(float degrees) { SetLocalRotation(_parent ? degrees - _parent->rotation() : degrees); }

Vec2 Transform::up() const { return Vec2{0, 1}.Rotated(rotation()); }
Vec2 Transform::right() const { return Vec2{1, 0}.Rotated(rotation()); }

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& sib = _parent->_children;
    // Relies on a node with a parent being in that parent's list. The caller must then relink the
    // node and mark it dirty.
    sib.erase(std::find(sib.begin(), sib.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) return;  // would make a cycle
    // Read before the links change; afterwards these getters would answer for the new parent.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    Scene& scene = _gameObject->scene();
    if (!_parent) scene.RemoveRoot(*_gameObject);
    DetachFromParent();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        scene.AddRoot(*_gameObject);
    }
    if (worldPositionStays) {
        if (parent) {
            Vec3 ps = parent->lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's
            // scale is 0 takes the world value, avoiding a division by zero.
            _localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z};
            _localRotation = wr - parent->rotation();
        } else {
            _localScale = ws;
            _localRotation = wr;
        }
        // Must precede SetPosition: a new root that is still clean would take the shortcut in
        // SetLocalPosition, which refreshes only the translation and keeps the matrix built under
        // the old parent.
        MarkDirty();
        SetPosition(wp);
    } else {
        MarkDirty();
    }
    bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    _gameObject->UpdateHierarchyActive(parentActive && _gameObject->activeSelf());
    _gameObject->NotifyParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both act as "a/b"; an empty path yields
        // this node itself.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->_children) {
            if (c->_gameObject->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        const auto& roots = _gameObject->scene().roots();
        auto it = std::find(roots.begin(), roots.end(), _gameObject);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& sib = _parent->_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The list no longer holds this node, so moving A to 2 in [A, B, C] gives [B, C, A], and
    // larger values also land at the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    ++_version;
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the node itself, so a node counts as its own child here.
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

}  // namespace engine
