#pragma once
// The diamond shop's logic: counters, the video rows (a watched video counts toward its row; a row that
// reaches its need pays its diamonds) and the saving box's pay-out. Every pay-out is saved by its
// manager at the moment it is paid; the diamond burst that follows only announces it.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"

class ShopView;

class ShopMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "SHOP";
    static constexpr int BURST_PIECES = 20;
    /// Spare texts of the language table: the box's title and its button, the video rows' label.
    static constexpr int TEXT_SAVING_BOX = 124;
    static constexpr int TEXT_OPEN = 125;
    static constexpr int TEXT_VIDEO_ROW = 53;

    explicit ShopMediator(ShopView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    // Presses and answers, as the buttons and the video service make them.
    void OnClickAdsDiamond(int row);
    void ShowVedioByDiamond(bool watched);
    void OnClickBoxOpen();

    void RefreshBox();

private:
    ShopView& V() const { return *_view; }
    void FlyDiamonds();

    ShopView* _view;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
