#pragma once
// Proxies: named holders of model state and logic, registered with the facade.
#include <any>
#include <string>
#include <utility>

#include "engine/mvc/Notifier.h"

namespace engine {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string name, std::any data = {}) : _name(std::move(name)), _data(std::move(data)) {}

    const std::string& ProxyName() const { return _name; }
    const std::any& Data() const { return _data; }
    std::any& Data() { return _data; }
    void SetData(std::any data) { _data = std::move(data); }

    /// After the facade stored it.
    virtual void OnRegister() {}
    /// After the facade dropped it.
    virtual void OnRemove() {}

private:
    std::string _name;
    std::any _data;
};

}  // namespace engine
