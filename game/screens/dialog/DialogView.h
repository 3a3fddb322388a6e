#pragma once
// One screen, three panels: the reward panel (offline earnings or a mission reward, plain or x4 by
// video), the common two-button dialog and the update panel with the store link. The notification that
// follows the show decides which panel is switched on; every hide switches all three off.
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

namespace engine {
class Transform;
}

class DialogView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/DialogView/ui_dialogview";
    static constexpr int LAYER = 90;

    void OnLoad() override;
    void OnInit() override;
    void OnRegister() override;
    void OnHide(std::function<void()> callback) override;
    void OnRemove() override;

    engine::Button* dialogBlackGround = nullptr;
    engine::Transform* tranReward = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Button* btnLeft = nullptr;
    engine::Text* txtLeftCollect = nullptr;
    engine::Button* btnRight = nullptr;
    engine::Text* txtRightCollect = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Transform* tranDialog = nullptr;
    engine::Text* txtDialogContent = nullptr;
    engine::Button* btnDialogLeft = nullptr;
    engine::Button* btnDialogRight = nullptr;
    engine::Text* txtDialogLeft = nullptr;
    engine::Text* txtDialogRight = nullptr;
    engine::Transform* tranDownload = nullptr;
    engine::Button* btnDonwload = nullptr;
    engine::Text* txtDownLoad = nullptr;
    // Optional decoration of this layout: the reward panel's ribbon label.
    engine::Text* txtHeader = nullptr;
};
