#pragma once
// The diamond shop: the coin and diamond counters, the three video rows and the saving box. All logic
// lives in ShopMediator.
#include <array>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"
#include "game/screens/widgets/PopupAnim.h"

class UIShopDiamond;

class ShopView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/ShopView/ui_shopview";
    static constexpr int LAYER = 90;

    void OnShow(std::function<void()> callback) override;
    void OnHide(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnLoad() override;

    engine::Button* btnClose = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Transform* tranCoin = nullptr;
    engine::Transform* tranDiamond = nullptr;
    UIShopDiamond* shopDiamond = nullptr;
    engine::Text* shopTitle = nullptr;
    engine::Text* diamondTitle = nullptr;

    // Labels of the video rows (optional parts of the layout).
    std::array<engine::Text*, 3> txtRowLabels{};
    std::array<engine::Text*, 3> txtRowButtons{};

    // The saving box.
    engine::Text* txtBoxTitle = nullptr;
    engine::Image* imgBoxFill = nullptr;
    engine::Text* txtBoxProgress = nullptr;
    engine::Button* btnBoxOpen = nullptr;
    engine::Text* txtBoxOpen = nullptr;
    engine::Image* imgBoxChest = nullptr;

private:
    PopupAnim _anim;
};
