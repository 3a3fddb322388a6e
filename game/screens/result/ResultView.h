#pragma once
// The screen after every battle: the revive offer (video with a countdown, diamonds, "No Thanks") and the
// reward panel (collect, coins by video, the lucky slot, the saving box). All logic is in ResultMediator.
#include <array>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

/// One entry of the next-weapon row: its locked and its unlocked look.
struct ResultUnLockEntry {
    engine::GameObject* root = nullptr;
    engine::GameObject* objLock = nullptr;
    engine::GameObject* objUnLock = nullptr;
};

class ResultView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/ResultView/ui_resultview";
    static constexpr int LAYER = 80;

    void OnInit() override;
    void OnRemove() override;
    void OnLoad() override;

    engine::Transform* tranContinue = nullptr;
    engine::Animator* animatorContinue = nullptr;
    engine::Button* btnContinue = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtContinue = nullptr;
    engine::Button* btnDiamondContinue = nullptr;
    engine::Text* txtDiamondContinue = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Button* btnAgain = nullptr;
    engine::CanvasGroup* cGAgain = nullptr;
    engine::Text* txtNoThanks = nullptr;

    engine::Transform* tranPass = nullptr;
    engine::Button* btnGetReward = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Text* txtRewardCollect = nullptr;
    engine::Button* btnGetAdReward = nullptr;
    engine::Text* txtAdReward = nullptr;
    engine::Text* txtAdRate = nullptr;
    engine::Text* txtTips = nullptr;
    engine::Image* txtTipsImg = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtResultTitle = nullptr;
    engine::Transform* tranCoin = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Transform* tranImgCoin = nullptr;
    engine::Image* imgSlotsProgress = nullptr;
    engine::Button* btnSlots = nullptr;
    engine::Text* textSlots = nullptr;
    engine::Text* textSlotsRate = nullptr;
    engine::Transform* tranDiamondStorage = nullptr;
    engine::Button* btnGetDiamond = nullptr;
    engine::Image* ImgDiamond = nullptr;
    engine::Image* ImgAds = nullptr;
    engine::Text* TxtCost = nullptr;
    engine::Text* TxtFree = nullptr;
    engine::Button* btnJumpLuckyBox = nullptr;
    engine::Text* txtLuckyBoxProgress = nullptr;
    engine::Text* TxtFull = nullptr;
    engine::Image* fullImgDiamond = nullptr;
    engine::Transform* tranDiamond = nullptr;
    engine::Transform* tranDiamondIcon = nullptr;
    engine::Text* txtCurDiamond = nullptr;
    engine::GameObject* objMark = nullptr;
    engine::Transform* tranUnLock = nullptr;
    std::array<ResultUnLockEntry, 5> unLockItems{};
    engine::Text* txtUnLockContent = nullptr;
    engine::Text* txtAdNotice = nullptr;
    // Optional decoration of this layout: the revive panel's heading.
    engine::Text* txtContinueHeader = nullptr;
};
