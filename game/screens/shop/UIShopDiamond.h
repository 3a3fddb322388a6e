#pragma once
// The diamond section of the shop: three video rows, each with its diamonds, its count of videos toward
// the pay-out and its button. The resource names the row widgets by child path.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIShopDiamond : public engine::Component {
public:
    static constexpr int ROWS = 3;

    UIShopDiamond() {
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }

    std::array<engine::Button*, ROWS> btnDiamondsAds{};
    std::array<engine::Text*, ROWS> txtAdsDiamondCosts{};
    std::array<engine::Text*, ROWS> txtAdsDiamondRemian{};
    /// Optional progress fills of the rows (fill amount = watched / needed).
    std::array<engine::Image*, ROWS> imgAdsDiamondProgress{};

    /// Sets the rows up once: diamonds, progress and the buttons bound to `onClick`(row).
    void InitAdsDiamond(const std::function<void(int)>& onClick);
    /// Row a's progress from the shop rows' counts.
    void ResetAdsDiamond(int a);
    bool isInit() const { return _isInit; }

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void Resolve();

    bool _isInit = false;
    std::vector<std::string> _btnPaths, _costPaths, _remainPaths, _progressPaths;
};

void RegisterShopComponents();
