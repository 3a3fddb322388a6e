/*
 * Turns the child paths stored in a card's template into pointers to its button and texts:
 * Deserialize reads the paths, and Awake, which must run after it, looks them up.
 */
#include "game/screens/itemshop/UIPropShopItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace velmoraGame {

namespace {
// Returns null for an empty path, a missing child or a child without the component, so users of
// the card must be ready for null fields.
template <class T>
T* At(engine::Transform& root, const std::string& path) {
    engine::Transform* t = path.empty() ? nullptr : root.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

UIPropShopItem::UIPropShopItem() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void UIPropShopItem::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "btnBuy", _btnBuy);
    engine::ReadField(fields, "txtCost", _txtCost);
    engine::ReadField(fields, "txtCount", _txtCount);
    engine::ReadField(fields, "txtName", _txtName);
}

void UIPropShopItem::Awake() {
    btnBuy = At<engine::Button>(transform(), _btnBuy);
    txtCost = At<engine::Text>(transform(), _txtCost);
    txtCount = At<engine::Text>(transform(), _txtCount);
    txtName = At<engine::Text>(transform(), _txtName);
}

void UIPropShopItem::SetParent(engine::Transform& parent) {
    transform().SetParent(&parent, false);
    transform().SetLocalScale({1, 1, 1});
}

}  // namespace velmoraGame
