#pragma once
// One card of the item shop's list builder: its buy button and its three texts, as child paths in the
// card's template ("btnBuy", "txtCost", "txtCount", "txtName").
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace velmoraGame {

class UIPropShopItem : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "GameUI/PropShopView/ui_propshopview_item";

    UIPropShopItem();
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

    /// Parents the card under `parent` with local scale 1.
    void SetParent(engine::Transform& parent);

    engine::Button* btnBuy = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Text* txtName = nullptr;

private:
    std::string _btnBuy, _txtCost, _txtCount, _txtName;
};

}  // namespace velmoraGame
