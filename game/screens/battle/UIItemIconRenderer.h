#pragma once
// One icon of the strip: the effect's sprite and a line along the marker path that shrinks back to
// the first marker as the effect runs out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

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

    UIItemIconRenderer();
    ~UIItemIconRenderer() override;

    engine::UiLineRenderer* CountDown = nullptr;
    /// Its children are the markers of the countdown path, in order.
    engine::Transform* CountDownPosTran = nullptr;
    engine::Image* Icon = nullptr;

    void SetItem(ItemIconSource& item);
    void SetBattleItem(BoostIconSource& boost);
    void UpdateCountDown(float elapsed, float total);
    /// Its effect ran out: the icon leaves the strip, parked for the next effect (see TakeParked).
    void ItemTimeOut();
    /// A parked icon, woken and as its template made it, or null when none is left.
    static UIItemIconRenderer* TakeParked();
    /// Makes parked icons of template `path` until `count` are parked.
    static void Park(const char* path, int count);

    int posCount() const { return _posCount; }
    const ItemIconSource* item() const { return _item; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// Child paths "countDown", "countDownPosTran", "icon".
    void Deserialize(const nlohmann::json& fields) override;

private:
    void Resolve();
    void CachePosCount();
    void ParkSelf();
    /// Back to the template's countdown line.
    void Restore();
    static std::vector<std::uint64_t>& Parked();

    std::string _countDownPath = "CountDown";
    std::string _posTranPath = "CountDownPosTran";
    std::string _iconPath = "Icon";
    int _posCount = 0;
    bool _parkPending = false;
    bool _lineSaved = false;
    std::vector<engine::Vec2> _linePositions;  // the template's
    ItemIconSource* _item = nullptr;
    engine::ListenerId _updateId{}, _timeOutId{};
    // Callbacks held by an effect that outlives the icon check this first; they keep only its address
    // and a generation, small enough for a callback to hold without allocating.
    struct Guard;
    static std::vector<Guard*>& FreeGuards();
    Guard* _guard;
};
