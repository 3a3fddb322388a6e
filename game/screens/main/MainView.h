/*
 * Holds the widget pointers that OnInit fills and MainMediator works on, along with the layout
 * path, animation names and layer used by the lifecycle overrides. The pointers are public because
 * the mediator is a separate class that reads and changes the widgets directly. Only the two
 * sequences behind showing and hiding stay private.
 */
#pragma once
// The home screen between levels: counters, level button, shop, drag hint, offline collector, side bar
// and the invisible start area. All logic lives in MainMediator; the view binds and animates.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

// The view passes itself to the mediator it registers, so it must stay at the same address and
// outlive that registration.
class MainView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/MainView/ui_mainview";
    // These names must match states in the layout's animator, since they are passed to it as plain
    // strings.
    static constexpr const char* ANIM_IN = "anim_mainview_in";
    static constexpr const char* ANIM_OUT = "anim_mainview_out";
    static constexpr int LAYER = 1;

    // The callback is handed to the entrance sequence rather than called directly; OnHide does the
    // same with the exit sequence.
    void OnShow(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnRegister() override;
    void OnHide(std::function<void()> callback) override;
    void OnLoad() override;

    // The widget pointers are null until OnInit has run with a root. They point into the created
    // layout and nothing here deletes them, so they must not be used after that layout is
    // destroyed.
    engine::RectTransform* tranCoin = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Transform* traIcon = nullptr;
    engine::Button* btnCoinAdd = nullptr;
    engine::GameObject* objShootText = nullptr;
    engine::Image* shooterImg = nullptr;
    engine::CustomEventHandler* eventStart = nullptr;
    engine::RectTransform* tranDiamond = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Button* btnDiamondAdd = nullptr;
    engine::Transform* traDiamondIcon = nullptr;
    engine::RectTransform* tranOffline = nullptr;
    engine::Button* btnOffline = nullptr;
    engine::Image* imgYellowBg = nullptr;
    engine::Image* imgProgress = nullptr;
    engine::Text* txtOfflineCost = nullptr;
    engine::Text* txtOfflineTime = nullptr;
    engine::Text* txtCollect = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnLevel = nullptr;
    // Found by searching under btnLevel first, so a second text placed inside that button could be
    // picked up instead.
    engine::Text* txtLevelName = nullptr;
    engine::Button* btnExtend = nullptr;
    engine::Button* btnExtendClose = nullptr;
    engine::GameObject* objExtendTip = nullptr;
    engine::Button* btnTask = nullptr;
    engine::Button* btnProp = nullptr;
    engine::Button* btnRate = nullptr;
    engine::Button* btnCar = nullptr;
    engine::Button* btnLuckDrawBox = nullptr;
    engine::Transform* tranTaskTip = nullptr;
    engine::RectTransform* tranTaskUnlockTip = nullptr;
    engine::Transform* tranPropTip = nullptr;
    engine::RectTransform* tranPropUnlockTip = nullptr;
    engine::Image* imgLuckDrawBoxUnLock = nullptr;
    engine::Image* imgLuckDrawBoxLock = nullptr;
    engine::Text* txtLuckDrawBoxTime = nullptr;
    engine::RectTransform* tranLuckUnlockTip = nullptr;
    engine::GameObject* objLuckUnlockRedTip = nullptr;
    engine::RectTransform* tranDiamondOffline = nullptr;
    engine::Button* btnDiamondOffline = nullptr;
    engine::Image* imgDiamondOffline = nullptr;
    engine::RectTransform* tranDiamondOfflineTip = nullptr;
    engine::GameObject* objDiamondOfflineBubble = nullptr;
    engine::Text* txtDiamondOfflineTime = nullptr;
    engine::Text* txtDiamondOfflineFree = nullptr;
    // The same label as txtDiamondOfflineFree, so a change made through one pointer shows through
    // the other.
    engine::Text* txtFree = nullptr;
    engine::Image* imgDiamond = nullptr;
    engine::Animator* ani = nullptr;
    // Optional decorations of this layout: the level number under the chapter code, the shop label.
    engine::Text* txtLevelNum = nullptr;
    // Null when the layout has no such label; OnInit writes its title once, when the view is
    // bound.
    engine::Text* txtShop = nullptr;

private:
    // Kept as members so that showing or hiding again restarts the existing sequence with the new
    // callback.
    engine::Sequence _sequenceIn;
    engine::Sequence _sequenceOut;
};
