#pragma once
// A set of background pieces that scroll down and wrap to the top, with an optional scrolling texture.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class RawImageWidget;

class UIBackgroundItem : public engine::Component {
public:
    UIBackgroundItem() { _wantsLateUpdate = false; }

    RawImageWidget* widget = nullptr;
    std::vector<engine::RectTransform*> trans;
    std::vector<float> speeds;  // UI units per second, one per piece
    bool isPause = false;

    void Play();
    void Pause();
    void SetDestroy();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

    const std::vector<float>& BottomBorders() const { return _bottomBorders; }
    const std::vector<float>& TopBorders() const { return _topBorders; }

private:
    std::vector<float> _bottomBorders;
    std::vector<float> _topBorders;
    int _length = 0;
    std::string _widgetPath;               // "" without a widget
    std::vector<std::string> _transPaths;  // child paths of the pieces
};
