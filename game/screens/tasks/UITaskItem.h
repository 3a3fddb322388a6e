#pragma once
// One row of the daily task screen: number, title, progress, reward and the claim button. The row
// template names its parts by child path; the row binds them when it is set up.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/TaskVO.h"

namespace engine {
class Button;
class Image;
class Text;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace velmoraGame {

class UITaskItem : public engine::Component {
public:
    static constexpr const char* TYPE = "UITaskItem";
    static constexpr const char* ATLAS = "GameAtlas/MainAtlas";

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

    /// Puts the row under `parent` at `position` (scale 1), binds its button and labels.
    void Init(engine::Transform* parent, engine::Vec2 position);
    void SetTask(const TaskVO& task, const std::string& rewardBase);
    /// The final mission: no number, a star, its own colours, the video mark while it can be claimed.
    void SetSpecialTask(const TaskVO& task, const std::string& rewardBase);
    void SetBtnRewardActive(bool on);
    void OnClickReward();

    int index() const { return _index; }
    bool isSpecial() const { return _isSpecial; }

    engine::Image* imgBg1 = nullptr;
    engine::Image* imgBg2 = nullptr;
    engine::Button* btnReward = nullptr;
    engine::Text* txtCollect = nullptr;
    engine::Text* txtNum = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::Text* txtReward = nullptr;
    engine::GameObject* objStar = nullptr;
    engine::GameObject* objBtnImage = nullptr;
    /// Optional: the bar under the title that fills with the progress.
    engine::Image* imgProgressFill = nullptr;

private:
    void Bind();
    engine::RectTransform* _tran = nullptr;
    int _index = 0;
    bool _isSpecial = false;
    bool _bound = false;
    nlohmann::json _paths;
};

}  // namespace velmoraGame
