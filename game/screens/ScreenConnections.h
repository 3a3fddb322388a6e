#pragma once
// The screens' side of the connections from below: the core's CoreToScreens (view registration, the
// widgets that the upgrade and tutorial flows point at, which screens are interim) and the data
// managers' DataToScreens (reward bursts, the opening NPC line). GameApp builds one and connects it.
#include "game/core/CoreConnections.h"
#include "game/data/DataConnections.h"

class ScreensSide final : public CoreToScreens, public DataToScreens {
public:
    /// The screens' own mediators that live for the whole run (the battle walls). Start-up, once.
    static void Install();

    // CoreToScreens
    void RegisterViews(UIManager& ui, bool iphone) override;
    void RegisterTestView(UIManager& ui) override;
    void RegisterTutorialView(UIManager& ui) override;
    bool IsInterim(const std::string& viewKey) override;
    std::optional<engine::Vec3> OfflineCollectorPos() override;
    engine::Button* PropertyTabButton(int tab) override;
    std::optional<engine::Vec3> MainPropertyPos() override;
    engine::Button* MainUpgradeButton(int row) override;

    // DataToScreens
    void FlyPieces(const std::string& templatePath, int count, engine::Vec2 target,
                   std::function<void()> onArrive) override;
    void ShowFirstNpcTip() override;
};
