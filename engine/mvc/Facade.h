#pragma once
// The facade of the MVC framework: commands by notification name, proxies and mediators by name, and the
// synchronous delivery of notifications.
//
//   class GameFacade : public Facade {
//   public:
//       static GameFacade& Instance() { return Facade::GetInstance<GameFacade>(); }
//   protected:
//       void InitializeModel() override { Facade::InitializeModel(); RegisterProxy(std::make_shared<GamingProxy>()); }
//       void InitializeController() override { Facade::InitializeController(); RegisterCommand<GameFlowCommand>("GAME_MAIN"); }
//   };
//
// Delivery of a send: the trace hook sees it first; then a command mapped to the name is created, executed
// and dropped; then every mediator that listed the name handles it, in mediator registration order, before
// the send returns. Sends nest: a handler may send, and that send is delivered completely before the
// outer delivery goes on. A mediator removed during a delivery is not called by it any more; one
// registered during a delivery is first called by the next send of the name (a nested one included).
// Main thread only, apart from the first creation of the instance.
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"

namespace engine {

class Facade {
public:
    using TraceHook = std::function<void(const Notification&)>;
    using Factory = std::function<std::unique_ptr<Facade>()>;

    Facade();
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    /// The one facade; a plain Facade unless a subclass was created first through GetInstance<T>.
    static Facade& Instance();
    /// The one facade, created by `factory` and initialised on the first call. Two threads calling at once
    /// get the same object; later calls do not lock.
    static Facade& GetInstance(const Factory& factory);
    template <class T>
    static T& GetInstance() {
        return dynamic_cast<T&>(GetInstance([] { return std::unique_ptr<Facade>(new T()); }));
    }
    static bool HasInstance();
    /// Drops the instance and everything registered with it, without OnRemove calls (tests).
    static void ResetInstance();

    /// Runs InitializeFacade once; GetInstance does this for the process-wide instance.
    void Initialize();

    // Commands.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    template <class T>
    void RegisterCommand(const std::string& name) {
        RegisterCommand(name, [] { return std::make_unique<T>(); });
    }
    void RemoveCommand(std::string_view name);
    bool HasCommand(std::string_view name) const;

    // Proxies. Registering a name again replaces the old proxy (which gets OnRemove).
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(std::string_view name) const;
    template <class T>
    T* RetrieveProxy(std::string_view name) const {
        return dynamic_cast<T*>(RetrieveProxy(name));
    }
    std::shared_ptr<Proxy> RemoveProxy(std::string_view name);
    bool HasProxy(std::string_view name) const;

    // Mediators. Registering a name that is taken does nothing and returns false.
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(std::string_view name) const;
    template <class T>
    T* RetrieveMediator(std::string_view name) const {
        return dynamic_cast<T*>(RetrieveMediator(name));
    }
    std::shared_ptr<Mediator> RemoveMediator(std::string_view name);
    bool HasMediator(std::string_view name) const;

    // Sending.
    void SendNotification(std::string_view name, std::any body = {}, const std::string& type = {});
    /// A string literal body travels as a std::string.
    template <std::size_t N>
    void SendNotification(std::string_view name, const char (&body)[N], const std::string& type = {}) {
        SendNotification(name, std::any(std::string(body)), type);
    }
    void NotifyObservers(const Notification& notification);

    /// Sees every send (name, body, type) before it is delivered; an empty hook removes it.
    void SetTraceHook(TraceHook hook);

protected:
    /// InitializeModel, InitializeController, InitializeView, in this order.
    virtual void InitializeFacade();
    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

private:
    struct MediatorEntry {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
    };
    void CompactObservers();

    std::map<std::string, CommandFactory, std::less<>> _commands;
    std::map<std::string, std::shared_ptr<Proxy>, std::less<>> _proxies;
    std::map<std::string, MediatorEntry, std::less<>> _mediators;
    // Per name, the listening mediators in registration order; removed ones leave a null until the
    // outermost delivery ends.
    std::map<std::string, std::vector<std::shared_ptr<Mediator>>, std::less<>> _observers;
    std::shared_ptr<TraceHook> _trace;
    int _delivering = 0;
    bool _observersDirty = false;
    bool _initialized = false;
};

}  // namespace engine
