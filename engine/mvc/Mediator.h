#pragma once
// Mediators: named screen logic that listens to notifications.
//
//   class TipMediator : public Mediator {
//   public:
//       TipMediator(TipView* view) : Mediator("TIP", view) {}
//       std::vector<std::string> ListNotificationInterests() const override { return {"TIP_ANIM"}; }
//       void HandleNotification(const Notification& n) override { View<TipView>()->Show(...); }
//   };
//
// The interests are read once, when the mediator is registered.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Notifier.h"

namespace engine {

class Mediator : public Notifier {
public:
    explicit Mediator(std::string name, std::any viewComponent = {})
        : _name(std::move(name)), _viewComponent(std::move(viewComponent)) {}

    const std::string& MediatorName() const { return _name; }
    const std::any& ViewComponent() const { return _viewComponent; }
    void SetViewComponent(std::any view) { _viewComponent = std::move(view); }
    /// The view component when it was given as a T* (null otherwise).
    template <class T>
    T* View() const {
        T* const* p = std::any_cast<T*>(&_viewComponent);
        return p ? *p : nullptr;
    }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& /*notification*/) {}
    /// After the facade stored it and subscribed its interests.
    virtual void OnRegister() {}
    /// After the facade dropped it and its interests.
    virtual void OnRemove() {}

private:
    std::string _name;
    std::any _viewComponent;
};

}  // namespace engine
