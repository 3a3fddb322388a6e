#pragma once
// Logic of the background screen (every platform but iPhone): the level's texture, the zoom between the
// main screen and the battle, and the drift away from the finger.
#include <string>
#include <vector>

#include "game/screens/background/ZoomingBackgroundMediator.h"

class OldBackgroundView;

class OldBackgroundMediator : public ZoomingBackgroundMediator {
public:
    explicit OldBackgroundMediator(OldBackgroundView* view);

    void HandleNotification(const engine::Notification& n) override;

    void SetBg() { _curID = 0; }

private:
    OldBackgroundView* view() const;
    void ChangeBg();
    void SetTexture(int index);
    void Zoom(bool zoomIn);
    void Move() override;
};
