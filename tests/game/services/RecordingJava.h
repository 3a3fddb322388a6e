#pragma once
// A recording Java machine for the ad SDK and host bridge tests: every call is kept as one line of text,
// objects are numbered, proxies can be called back from any thread, and runnables posted to the
// activity's UI thread wait in a queue until the test runs them (the UI thread). `answers` gives what a
// method (by name) returns.
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "game/services/sdk/JavaInterop.h"

class RecordingJava : public IJavaInterop {
public:
    struct Object : JavaObject {
        explicit Object(std::string n) : name(std::move(n)) {}
        std::string name;
    };
    struct ProxyObject : Object {
        ProxyObject(std::string iface, ProxyHandler h) : Object(std::move(iface)), handler(std::move(h)) {}
        ProxyHandler handler;
    };
    struct RunnableObject : Object {
        explicit RunnableObject(std::function<void()> r) : Object("Runnable"), run(std::move(r)) {}
        std::function<void()> run;
    };

    JavaRef CurrentActivity() override {
        std::lock_guard lock(_mutex);
        ++activityReads;
        if (noActivity) return nullptr;
        if (!_activity) _activity = std::make_shared<Object>("activity");
        return _activity;
    }
    JavaRef NewObject(const std::string& cls, const std::string& sig, const std::vector<JavaValue>& args) override {
        auto o = std::make_shared<Object>(cls + "#" + std::to_string(++_made));
        Add("new " + cls + sig + Text(args) + " -> " + o->name);
        return o;
    }
    JavaValue CallStatic(const std::string& cls, const std::string& method, const std::string& sig,
                         const std::vector<JavaValue>& args) override {
        Add("static " + cls + "." + method + sig + Text(args));
        if (method == "isLoaded") return loaded;
        if (method == "getInstance") return JavaRef(std::make_shared<Object>(cls + "#" + std::to_string(++_made)));
        return Answer(method);
    }
    JavaValue Call(const JavaRef& object, const std::string& method, const std::string& sig,
                   const std::vector<JavaValue>& args) override {
        auto* o = dynamic_cast<Object*>(object.get());
        if (method == "runOnUiThread" && !args.empty()) {
            auto* r = dynamic_cast<RunnableObject*>(std::get<JavaRef>(args[0]).get());
            std::lock_guard lock(_mutex);
            uiQueue.push_back(r->run);
            return {};
        }
        if (method == "setAdListener" && !args.empty()) {
            auto* p = dynamic_cast<ProxyObject*>(std::get<JavaRef>(args[0]).get());
            std::lock_guard lock(_mutex);
            listeners[o ? o->name : "?"] = p->handler;
        }
        Add((o ? o->name : std::string("null")) + "." + method + sig + Text(args));
        return Answer(method);
    }
    void SetStaticBool(const std::string& cls, const std::string& field, bool value) override {
        Add("set " + cls + "." + field + "=" + (value ? "true" : "false"));
    }
    JavaValue GetStaticField(const std::string& cls, const std::string& field, const std::string& sig) override {
        Add("get " + cls + "." + field + " " + sig);
        return Answer(field);
    }
    JavaRef Proxy(const std::string& iface, ProxyHandler handler) override {
        auto p = std::make_shared<ProxyObject>(iface, handler);
        std::lock_guard lock(_mutex);
        proxies[iface] = handler;
        return p;
    }
    JavaRef Runnable(std::function<void()> run) override { return std::make_shared<RunnableObject>(std::move(run)); }

    /// Runs what was posted to the UI thread so far.
    void RunUiThread() {
        std::deque<std::function<void()>> now;
        {
            std::lock_guard lock(_mutex);
            now.swap(uiQueue);
        }
        for (auto& r : now) r();
    }
    /// The SDK reports through the last proxy of `iface` (the simpleton's listener, an init listener).
    void Report(const std::string& iface, const std::string& method, std::vector<JavaValue> args = {}) {
        ProxyHandler h;
        {
            std::lock_guard lock(_mutex);
            h = proxies.at(iface);
        }
        h(method, args);
    }
    /// An ad object reports through the listener it was given.
    void ReportFrom(const std::string& objectName, const std::string& method, std::vector<JavaValue> args = {}) {
        ProxyHandler h;
        {
            std::lock_guard lock(_mutex);
            h = listeners.at(objectName);
        }
        h(method, args);
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(_mutex);
        return calls;
    }
    /// Calls whose text contains `part`.
    std::vector<std::string> CallsWith(const std::string& part) {
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (c.find(part) != std::string::npos) out.push_back(c);
        return out;
    }

    bool loaded = false;
    bool noActivity = false;
    int activityReads = 0;
    std::map<std::string, JavaValue> answers;
    std::deque<std::function<void()>> uiQueue;
    std::map<std::string, ProxyHandler> proxies;
    std::map<std::string, ProxyHandler> listeners;

private:
    static std::string Text(const std::vector<JavaValue>& args) {
        std::ostringstream out;
        out << "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) out << ",";
            const auto& a = args[i];
            if (const auto* s = std::get_if<std::string>(&a)) out << *s;
            else if (const auto* b = std::get_if<bool>(&a)) out << (*b ? "true" : "false");
            else if (const auto* n = std::get_if<std::int32_t>(&a)) out << *n;
            else if (const auto* f = std::get_if<float>(&a)) out << *f;
            else if (const auto* v = std::get_if<std::vector<std::string>>(&a)) out << List(*v);
            else if (const auto* l = std::get_if<std::vector<std::int64_t>>(&a)) out << List(*l);
            else if (const auto* r = std::get_if<JavaRef>(&a)) {
                auto* o = dynamic_cast<Object*>(r->get());
                out << (o ? o->name : "null");
            } else out << "?";
        }
        out << ")";
        return out.str();
    }
    template <class T>
    static std::string List(const std::vector<T>& items) {
        std::ostringstream out;
        out << "[";
        for (std::size_t i = 0; i < items.size(); ++i) out << (i ? "|" : "") << items[i];
        out << "]";
        return out.str();
    }
    JavaValue Answer(const std::string& name) {
        std::lock_guard lock(_mutex);
        auto it = answers.find(name);
        return it == answers.end() ? JavaValue{} : it->second;
    }
    void Add(std::string line) {
        std::lock_guard lock(_mutex);
        calls.push_back(std::move(line));
    }
    std::mutex _mutex;
    std::vector<std::string> calls;
    JavaRef _activity;
    int _made = 0;
};
