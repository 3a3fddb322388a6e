#pragma once
// One node of the level-node scroller: its number and, when a side weapon unlocks at it, a badge.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace velmoraGame {

class LevelUnLockComponent;

class LevelItemComponent : public engine::Component {
public:
    static constexpr const char* UNLOCK_PATH = "GameUI/LevelView/ui_levelview_unlock";

    engine::Button* btnClick = nullptr;
    engine::Text* txtContent = nullptr;
    engine::RectTransform* tran = nullptr;
    int data = 0;
    int index = 0;

    void SetDate(int value, int i);
    void SetUnLock(bool show);
    void SetState(int /*state*/) {}
    /// The badge, when one was made and is shown.
    bool HasUnLockShown() const;

    /// Finds the parts by path; safe to call more than once. A node made under an inactive page is
    /// filled before it ever wakes, so SetDate binds first.
    void Bind();

    void Awake() override { Bind(); }
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::uint64_t _unLockComponent = 0;  // the badge object, by id
    std::string _btnClickPath, _txtContentPath;
    bool _bound = false;
};

}  // namespace velmoraGame
