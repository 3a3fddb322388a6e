#pragma once
// The coin exchange pop-up: a diamond counter with plus and minus, the coins it gives, the convert
// button and a way to the diamond shop. All logic lives in ConversionMediator.
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"
#include "game/screens/widgets/PopupAnim.h"

class ConversionView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/ConversionView/ui_conversionView";
    static constexpr int LAYER = 90;

    void OnShow(std::function<void()> callback) override;
    void OnHide(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnRegister() override;
    void OnLoad() override;

    engine::Button* btnClose = nullptr;
    engine::RectTransform* tranConversion = nullptr;
    engine::Button* btnAdd = nullptr;
    engine::Button* btnSub = nullptr;
    engine::CustomEventHandler* eventAdd = nullptr;
    engine::CustomEventHandler* eventSub = nullptr;
    engine::Button* btnConver = nullptr;
    engine::Button* btnFree = nullptr;
    engine::Text* txtDiamondCount = nullptr;
    engine::Text* txtConverDiamond = nullptr;
    engine::Text* txtConverCoin = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtConvert = nullptr;
    engine::Text* txtGetMore = nullptr;

private:
    PopupAnim _anim;
};
