#pragma once
// The battle HUD: level strip, progress bar, run coins, finger marks, tips, boost panel and the
// settings drawer. Stays over the playfield for the whole run; the mediator "BATTLE" drives it.
#include <array>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/mvc/Mediator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

namespace engine {
class Animator;
}

class UIItemIcon;

/// Registers the HUD's own components (the icon strip and its icons) with the template loader.
void RegisterBattleHudComponents();

class BattleView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/BattleView/ui_battleview";

    engine::Transform* tranWall = nullptr;
    engine::RectTransform* tranSound = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnNoSound = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::Button* btnSettingClose = nullptr;
    engine::Transform* tranSettingTips = nullptr;
    engine::Transform* tranSettingDetail = nullptr;
    engine::Transform* tranShare = nullptr;
    engine::Transform* tranShareDiamondBG = nullptr;
    engine::RectTransform* tranSettingbg = nullptr;
    engine::RectTransform* tranLevel = nullptr;
    engine::Button* btnShare = nullptr;
    engine::RectTransform* rectTranSharePanel = nullptr;
    engine::Button* btnShareFb = nullptr;
    engine::Text* shareTxt = nullptr;
    engine::Button* btnShareMessage = nullptr;
    engine::Animator* animWidgetProgress = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::Transform* imgProgress = nullptr;
    engine::Text* txtCurCoin = nullptr;
    engine::Transform* tranCoin = nullptr;
    engine::Image* imgMark_0 = nullptr;
    engine::Image* imgMark_1 = nullptr;
    engine::Transform* bossTips = nullptr;
    engine::Image* bossImg = nullptr;
    engine::Image* bossTipsBg = nullptr;
    engine::Text* FinalTxt = nullptr;
    engine::Text* txtBossTip = nullptr;
    engine::Transform* TranBattleItem = nullptr;
    engine::CanvasGroup* battleItemGroup = nullptr;
    engine::CustomEventHandler* BattleItemBgClose = nullptr;
    std::array<engine::Button*, 5> BattleItemButtons{};
    std::array<engine::Text*, 5> BattleItemButtonsTexts{};
    std::array<engine::CustomEventHandler*, 5> BattleItemButtonsCustomEventHandler{};
    engine::Transform* TranBattleItemButtonUse = nullptr;
    engine::Text* BattleItemButtonUseNumText = nullptr;
    engine::Text* BattleItemButtonUseTitleText = nullptr;
    engine::Transform* TranUseItemHasnt = nullptr;
    engine::Text* BattleUseItemHasntTitleText = nullptr;
    engine::Button* btnShake = nullptr;
    std::array<engine::Text*, 4> txtLevels{};
    std::array<engine::RectTransform*, 4> bossTou{};
    engine::Animator* animWidgetLevel = nullptr;
    UIItemIcon* uIItemIconContent = nullptr;
    engine::RectTransform* tranTask = nullptr;
    engine::Text* txtTaskProgress = nullptr;
    /// The root's animator (hit and revive vignette).
    engine::Animator* animRoot = nullptr;

    /// Where the progress widget sits on screen; the hide parks it relative to this, never to itself.
    engine::Vec3 ProgressHome() const { return _progressHome; }

    void OnLoad() override;
    void OnInit() override;
    void OnRemove() override;

private:
    engine::Vec3 _progressHome{};
};
