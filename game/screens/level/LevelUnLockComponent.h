#pragma once
// The unlock badge on a level node; the look is all in its template.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace velmoraGame {

class LevelUnLockComponent : public engine::Component {
public:
    engine::Button* btnClick = nullptr;
    engine::Text* txtContent = nullptr;
    engine::RectTransform* tran = nullptr;

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::string _btnClickPath, _txtContentPath;
};

}  // namespace velmoraGame
