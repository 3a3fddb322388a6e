/*
 * Creates and publishes the single facade, keeps its registries and delivers notifications.
 * Notifiers reach it through Instance, and each send ends in NotifyObservers, which runs the trace
 * hook, the mapped command and then the listening mediators. Removal during a delivery only nulls
 * observer slots; CompactObservers clears them once the outermost delivery has ended. Registration
 * and removal update the maps before calling OnRegister or OnRemove, so those callbacks see the
 * finished state.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::atomic<Facade*> g_instance{nullptr};
std::unique_ptr<Facade> g_owned;
Facade* g_initializing = nullptr;  // visible to the creating thread only (it holds the lock)
// Recursive because Initialize runs under this lock and may call Instance again on the same
// thread.
std::recursive_mutex g_lock;

}  // namespace

// Set nodes never move, so the returned reference stays valid as more names arrive, and a
// Notification can hold just a pointer. The transparent comparator lets a known name be found
// without building a string.
const std::string& Notification::KeepName(std::string_view name) {
    static std::mutex lock;
    // Never destroyed: notifications kept in statics may outlive it otherwise.
    static auto* names = new std::set<std::string, std::less<>>;
    std::lock_guard<std::mutex> hold(lock);
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    return *it;
}

void Notifier::SendNotification(std::string_view name, std::any body, const std::string& type) {
    Facade::Instance().SendNotification(name, std::move(body), type);
}

Facade& Notifier::GetFacade() { return Facade::Instance(); }

Facade::Facade() = default;
Facade::~Facade() = default;

Facade& Facade::Instance() {
    return GetInstance([] { return std::make_unique<Facade>(); });
}

Facade& Facade::GetInstance(const Factory& factory) {
    if (Facade* f = g_instance.load(std::memory_order_acquire)) return *f;
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    // Checked again because another thread may have finished the creation while this one waited
    // for the lock.
    if (Facade* f = g_instance.load(std::memory_order_acquire)) return *f;
    // Initialisation may already reach the facade (a proxy sending from OnRegister).
    if (g_initializing) return *g_initializing;
    std::unique_ptr<Facade> created = factory();
    if (!created) created = std::make_unique<Facade>();
    g_initializing = created.get();
    created->Initialize();
    g_initializing = nullptr;
    g_owned = std::move(created);
    // Published only after Initialize has returned. The release pairs with the acquire loads, so a
    // thread that sees the pointer without locking also sees everything registered during
    // initialisation.
    g_instance.store(g_owned.get(), std::memory_order_release);
    return *g_owned;
}

// Still false while the first initialisation runs.
bool Facade::HasInstance() { return g_instance.load(std::memory_order_acquire) != nullptr; }

void Facade::ResetInstance() {
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    // The pointer is cleared before the old facade is destroyed, so a destructor that asks for the
    // instance does not get the dying one.
    g_instance.store(nullptr, std::memory_order_release);
    std::unique_ptr<Facade> old = std::move(g_owned);
    old.reset();
}

void Facade::Initialize() {
    if (_initialized) return;
    // Set before the call, so a nested Initialize returns at once instead of registering
    // everything twice.
    _initialized = true;
    InitializeFacade();
}

void Facade::InitializeFacade() {
    InitializeModel();
    InitializeController();
    InitializeView();
}

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    if (!factory) return;
    Notification::KeepName(name);  // so that its first send copies nothing either
    _commands[name] = std::move(factory);
}

void Facade::RemoveCommand(std::string_view name) {
    auto it = _commands.find(name);
    if (it != _commands.end()) _commands.erase(it);
}

bool Facade::HasCommand(std::string_view name) const { return _commands.find(name) != _commands.end(); }

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    // The old proxy gets its OnRemove before the new one is stored, so at that moment the name is
    // free.
    if (HasProxy(proxy->ProxyName())) RemoveProxy(proxy->ProxyName());
    Proxy& p = *proxy;
    _proxies[p.ProxyName()] = std::move(proxy);
    p.OnRegister();
}

Proxy* Facade::RetrieveProxy(std::string_view name) const {
    auto it = _proxies.find(name);
    return it == _proxies.end() ? nullptr : it->second.get();
}

std::shared_ptr<Proxy> Facade::RemoveProxy(std::string_view name) {
    auto it = _proxies.find(name);
    if (it == _proxies.end()) return nullptr;
    // Taken out of the map first, so the proxy stays alive through OnRemove and is handed to the
    // caller.
    std::shared_ptr<Proxy> p = std::move(it->second);
    _proxies.erase(it);
    p->OnRemove();
    return p;
}

bool Facade::HasProxy(std::string_view name) const { return _proxies.find(name) != _proxies.end(); }

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator || HasMediator(mediator->MediatorName())) return false;
    Mediator& m = *mediator;
    // The interests are kept with the mediator, so removal clears the same names even if its list
    // would differ by then.
    MediatorEntry entry{mediator, m.ListNotificationInterests()};
    for (const std::string& name : entry.interests) {
        Notification::KeepName(name);
        auto& list = _observers[name];
        // A mediator that lists "A" twice is subscribed once and handles each send of "A" once.
        if (std::find(list.begin(), list.end(), mediator) == list.end()) list.push_back(mediator);
    }
    _mediators.emplace(m.MediatorName(), std::move(entry));
    m.OnRegister();
    return true;
}

Mediator* Facade::RetrieveMediator(std::string_view name) const {
    auto it = _mediators.find(name);
    return it == _mediators.end() ? nullptr : it->second.mediator.get();
}

std::shared_ptr<Mediator> Facade::RemoveMediator(std::string_view name) {
    auto it = _mediators.find(name);
    if (it == _mediators.end()) return nullptr;
    MediatorEntry entry = std::move(it->second);
    _mediators.erase(it);
    for (const std::string& interest : entry.interests) {
        auto obs = _observers.find(interest);
        if (obs == _observers.end()) continue;
        for (auto& m : obs->second) {
            if (m == entry.mediator) m = nullptr;  // a delivery in progress skips it from now on
        }
        _observersDirty = true;
    }
    // Does nothing during a delivery; the outermost NotifyObservers then does the clearing.
    CompactObservers();
    entry.mediator->OnRemove();
    return entry.mediator;
}

bool Facade::HasMediator(std::string_view name) const { return _mediators.find(name) != _mediators.end(); }

void Facade::SendNotification(std::string_view name, std::any body, const std::string& type) {
    NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& n) {
    if (_trace) {
        std::shared_ptr<TraceHook> hook = _trace;  // the hook may replace itself
        (*hook)(n);
    }
    if (auto cmd = _commands.find(n.Name()); cmd != _commands.end()) {
        std::unique_ptr<Command> command = cmd->second();
        if (command) command->Execute(n);
    }
    // Looked up after the command has run, so a mediator registered by that command already
    // receives this same send.
    auto obs = _observers.find(n.Name());
    if (obs == _observers.end()) return;
    // A depth rather than a flag, because sends nest: an inner delivery goes from 2 back to 1, and
    // the outer one still blocks compaction.
    ++_delivering;
    std::vector<std::shared_ptr<Mediator>>& list = obs->second;  // map nodes stay put while delivering
    const size_t count = list.size();  // mediators registered meanwhile wait for the next send
    for (size_t i = 0; i < count; ++i) {
        if (!list[i]) continue;
        std::shared_ptr<Mediator> m = list[i];  // alive even if it removes itself
        m->HandleNotification(n);
    }
    --_delivering;
    CompactObservers();
}

void Facade::SetTraceHook(TraceHook hook) {
    _trace = hook ? std::make_shared<TraceHook>(std::move(hook)) : nullptr;
}

void Facade::CompactObservers() {
    // Compacting under a running loop would shift its indices or erase the list it walks.
    if (_delivering || !_observersDirty) return;
    _observersDirty = false;
    for (auto it = _observers.begin(); it != _observers.end();) {
        // A list {a, null, c} becomes {a, c}, keeping registration order; a list left empty loses
        // its map entry.
        std::erase(it->second, nullptr);
        it = it->second.empty() ? _observers.erase(it) : std::next(it);
    }
}

}  // namespace engine
