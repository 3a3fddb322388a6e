#pragma once
// The parallax behind the level-node scroller: a repeating texture whose offset follows the scroll,
// and decoration units that drift at their own speeds and wrap from the bottom to the top.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace velmoraGame {

class LevelBackGroundComponent : public engine::Component {
public:
    LevelBackGroundComponent() { _wantsUpdate = false; }

    engine::RawImage* imgBg = nullptr;
    float speed = 0;
    std::vector<engine::RectTransform*> tranUnits;
    std::vector<float> unitsSpeeds;

    /// One scroll change: `d` is the drive value (the scroller's scaled change of position).
    void OnUpdate(float d);

    const std::vector<float>& BottomBorders() const { return _bottomBorders; }
    const std::vector<float>& TopBorders() const { return _topBorders; }

    void Awake() override;
    void Start() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    int _length = 0;
    std::vector<float> _bottomBorders;
    std::vector<float> _topBorders;
    float _dir = 0;
    std::string _imgBgPath;
    std::vector<std::string> _unitPaths;
};

}  // namespace velmoraGame
