#pragma once
// One icon of the strip: the effect's sprite and a line along the marker path that shrinks back to
// the first marker as the effect runs out.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Image;
class Transform;
class UiLineRenderer;
}  // namespace engine

class BoostIconSource;
class ItemIconSource;

class UIItemIconRenderer : public engine::Component {
public:
    static constexpr const char* BOOST_ATLAS = "GameAtlas/BattleItemUIIconAtlas/";

    UIItemIconRenderer() {
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }

    engine::UiLineRenderer* CountDown = nullptr;
    /// Its children are the markers of the countdown path, in order.
    engine::Transform* CountDownPosTran = nullptr;
    engine::Image* Icon = nullptr;

    void SetItem(ItemIconSource& item);
    void SetBattleItem(BoostIconSource& boost);
    void UpdateCountDown(float elapsed, float total);
    void ItemTimeOut();

    int posCount() const { return _posCount; }
    const ItemIconSource* item() const { return _item; }

    void Awake() override;
    void OnDestroy() override;
    /// Child paths "countDown", "countDownPosTran", "icon".
    void Deserialize(const nlohmann::json& fields) override;

private:
    void Resolve();
    void CachePosCount();

    std::string _countDownPath = "CountDown";
    std::string _posTranPath = "CountDownPosTran";
    std::string _iconPath = "Icon";
    int _posCount = 0;
    ItemIconSource* _item = nullptr;
    engine::ListenerId _updateId{}, _timeOutId{};
    // Callbacks held by an effect that outlives the icon check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
