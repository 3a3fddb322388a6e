#pragma once
// Moves the player through the first-run guidance. A pointed button is copied onto the overlay above
// the dark backdrop; pressing the copy presses the real button and then advances the tutorial.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/mvc/Mediator.h"

class TutorialView;
namespace engine {
class Button;
class RectTransform;
class GameObject;
class Transform;
}  // namespace engine

class TutorialMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "TUTORIAL";
    /// Where the bubble and pointers go, in world units from the pointed button.
    static inline const engine::Vec2 UPGRADE_VIEW_TIP_OFFSET{-5.3f, 1.5f};
    static inline const engine::Vec3 UPGRADE_VIEW_FINGER_OFFSET{-4, 0, 0};
    static inline const engine::Vec2 UPGRADE_POWER_TIP_OFFSET{-2.35f, 5};
    static inline const engine::Vec3 UPGRADE_POWER_FINGER_OFFSET{0, 2, 0};

    /// A pointed button: the real one and its copy on the overlay.
    struct TutorialButton {
        engine::Button* btn = nullptr;
        std::uint64_t copy = 0;
        TutorialMediator* mediator = nullptr;
    };

    explicit TutorialMediator(TutorialView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;

    void OnClickComfirn();
    void OpenUpGardeView(engine::Button* button, const engine::Vec3& position);
    void UpGardePower(engine::Button* button);
    void SetTip(const std::string& text, engine::Vec2 position);

    /// The copy of the button pointed at now; null when none is up.
    engine::Button* CurrentCopy() const;

    /// A look-alike of `source` (rects, images, texts, active flags) with a button of its own, under
    /// `parent`.
    static engine::GameObject* CopyWidget(const engine::GameObject& source, engine::Transform* parent);

private:
    TutorialView* view() const;
    engine::Button* MakeCopy(engine::Button* real, const engine::Vec3& world);
    /// Removes the pointed copy and shows the real button again.
    void DropCopy(engine::Button* button, std::uint64_t copyId);
    /// The copy, the pointer and the bubble keep their places on the real button while it moves.
    void FollowPointed(engine::Button& real, engine::Vec2 tipOffset, engine::Vec3 fingerOffset,
                       engine::RectTransform& finger);

    TutorialButton _pointed;
};
