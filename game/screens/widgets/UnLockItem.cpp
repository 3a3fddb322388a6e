/*
 * Stores two child paths and looks the objects up at each request, so no pointer to a child is
 * kept.
 */
#include "game/screens/widgets/UnLockItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

UnLockItem::UnLockItem() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void UnLockItem::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "objLock", _lockPath);
    engine::ReadField(fields, "objUnLock", _unlockPath);
}

engine::GameObject* UnLockItem::Child(const std::string& path) const {
    // An unset path ends here, before the search.
    if (path.empty()) return nullptr;
    engine::Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
