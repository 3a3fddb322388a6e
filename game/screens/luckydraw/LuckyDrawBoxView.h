#pragma once
// The daily lucky draw: a closed treasure box, then a reel of eight prize cells that spins and stops on
// the drawn prize, and a confirm button. All logic lives in LuckyDrawBoxMediator.
#include <array>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"
#include "game/screens/widgets/PopupAnim.h"

class LuckyDrawBoxView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/LuckyDrawBox/ui_luckydrawboxview";
    static constexpr int LAYER = 90;
    static constexpr int CELLS = 8;

    LuckyDrawBoxView() { ItemNumsTexts.fill(nullptr); }

    void OnShow(std::function<void()> callback) override;
    void OnHide(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnLoad() override;

    engine::Button* btnConfirm = nullptr;
    engine::Transform* TreasureBox = nullptr;
    engine::Transform* BoxItemTransform = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Transform* AnimationTransform = nullptr;
    engine::Text* btn_conofirm_text = nullptr;
    std::array<engine::Text*, CELLS> ItemNumsTexts;

private:
    void StartDecorations();
    void StopDecorations();

    // Decorations only: the box wobbles and the light turns while the box is closed.
    engine::Transform* _chest = nullptr;
    engine::Transform* _rays = nullptr;
    engine::Transform* _boxRays = nullptr;
    engine::Tween _chestTween;
    engine::Tween _raysTween;
    engine::Tween _boxRaysTween;
    PopupAnim _anim;
};
