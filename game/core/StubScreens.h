#pragma once
// Interim screens: every view key has its view class, screen resource and mediator, so start-up and the
// game flow run end to end. Each view loads its stub screen and binds the nodes it names; each mediator
// lists its notifications and logs them. The real screens replace these classes one by one.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/ui/UiScreen.h"
#include "game/core/BaseView.h"
#include "game/screens/result/ResultView.h"
#include "game/screens/battle/BattleView.h"
#include "game/screens/main/MainView.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/OldBackgroundView.h"
#include "game/screens/tip/TipView.h"
#include "game/screens/rating/GradeView.h"

/// A view whose screen logic is still to come.
class StubView : public BaseView {
public:
    StubView(std::string resourcePath, int layer, std::string mediatorName, std::vector<std::string> binds)
        : _path(std::move(resourcePath)), _layer(layer), _mediatorName(std::move(mediatorName)),
          _binds(std::move(binds)) {}

    void OnLoad() override;
    void OnInit() override;
    void OnRemove() override;

    const std::string& ResourcePath() const { return _path; }
    int LayerOrder() const { return _layer; }
    const std::string& MediatorName() const { return _mediatorName; }

protected:
    virtual std::shared_ptr<engine::Mediator> MakeMediator() = 0;
    /// Extra wiring after the listed nodes are bound and the mediator is registered.
    virtual void Bind(engine::UiBinder& /*binder*/) {}

private:
    std::string _path;
    int _layer;
    std::string _mediatorName;
    std::vector<std::string> _binds;
};

/// A mediator that lists its screen's notifications and logs each one it receives.
class StubMediator : public engine::Mediator {
public:
    StubMediator(std::string name, BaseView* view, std::vector<std::string> interests)
        : engine::Mediator(std::move(name), view), _interests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    void HandleNotification(const engine::Notification& n) override;

private:
    std::vector<std::string> _interests;
};

class TestView : public StubView {
public:
    static constexpr const char* PATH = "GameUI/TestView/ui_testview";
    TestView() : StubView(PATH, 90, "TEST", {"ImgPanel"}) {}

protected:
    std::shared_ptr<engine::Mediator> MakeMediator() override;
};

class TestMediator : public StubMediator {
public:
    explicit TestMediator(BaseView* view) : StubMediator("TEST", view, {}) {}
};

