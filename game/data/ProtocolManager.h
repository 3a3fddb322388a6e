#pragma once
// A registry of protocol handlers by 32-bit key. Nothing in the game creates or calls it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/data/IProtocol.h"

class ProtocolManager {
public:
    static ProtocolManager& Instance();

    /// Creates and stores a handler H (an IProtocol<D>) when the key is free; otherwise nothing.
    template <class H, class D>
    void Register(std::uint32_t key) {
        static_assert(std::is_base_of_v<IProtocol<D>, H>, "a handler must be an IProtocol of its data");
        if (_handlers.count(key) == 0) _handlers[key] = std::make_unique<H>();
    }
    /// Runs the key's handler when it takes data of type D; otherwise logs "Key:{0} does not match T:{1}".
    template <class D>
    void Request(std::uint32_t key, const D& data) {
        auto it = _handlers.find(key);
        auto* handler = it == _handlers.end() ? nullptr : dynamic_cast<IProtocol<D>*>(it->second.get());
        if (handler == nullptr) return Mismatch(key, typeid(D).name());
        handler->Request(data);
    }
    bool IsRegistered(std::uint32_t key) const { return _handlers.count(key) != 0; }
    void Clear() { _handlers.clear(); }

private:
    static void Mismatch(std::uint32_t key, const std::string& typeName);
    std::map<std::uint32_t, std::unique_ptr<IProtocolBase>> _handlers;
};
