#pragma once
// Interim screens: the view keys whose real screen is not built yet. Each row names the screen resource,
// its layer, its mediator and the notifications it listens to, so start-up and the game flow run end to
// end; the one generic view loads the resource but never shows it, logs what it is told, and counts as
// hidden again on the next frame, its job done. Flows that need an interim screen's answer (the dialogue
// lines' callbacks) do that job themselves while CoreToScreens::IsInterim says so.
//
// A real screen replaces its row: delete the row below and register the view in
// ScreensSide::RegisterViews (game/screens/ScreenConnections.cpp).
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "game/core/BaseView.h"

struct InterimScreen {
    const char* viewKey;
    const char* resourcePath;
    int layer;
    const char* mediatorName;
    std::vector<std::string> interests;
};

class InterimScreens {
public:
    InterimScreens() = delete;
    /// Every interim screen, in registration order.
    static const std::vector<InterimScreen>& Table();
    /// The row of `viewKey`, or null when that screen is real.
    static const InterimScreen* Find(const std::string& viewKey);
};

class InterimView : public BaseView {
public:
    explicit InterimView(const InterimScreen& row) : _row(row) {}

    void OnLoad() override;
    void OnInit() override;
    void OnShow(std::function<void()> callback) override;
    void OnRemove() override;

    const InterimScreen& Row() const { return _row; }

private:
    const InterimScreen& _row;
    engine::Timer _doneTimer;
};

/// Lists its screen's notifications and logs each one it receives.
class InterimMediator : public engine::Mediator {
public:
    InterimMediator(const InterimScreen& row, BaseView* view) : engine::Mediator(row.mediatorName, view), _row(row) {}
    std::vector<std::string> ListNotificationInterests() const override { return _row.interests; }
    void HandleNotification(const engine::Notification& n) override;

private:
    const InterimScreen& _row;
};
