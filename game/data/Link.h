#pragma once
// One connection to a module above: set once at boot by GameApp (or by a test with its fake), never a
// silent stand-in. Reaching through a link that nobody connected logs "not connected: <name>" and throws,
// so a missing connection fails the test or the boot that hits it instead of doing nothing.
#include <stdexcept>
#include <string>

#include "engine/io/Log.h"

template <class T>
class Link {
public:
    explicit Link(const char* name) : _name(name) {}

    void Connect(T& target) { _target = &target; }
    void Disconnect() { _target = nullptr; }
    bool Connected() const { return _target != nullptr; }
    /// The connected side, or null.
    T* Peek() const { return _target; }
    const char* Name() const { return _name; }

    T& Get() const {
        if (!_target) {
            engine::Log::Error(std::string("not connected: ") + _name);
            throw std::logic_error(std::string("not connected: ") + _name);
        }
        return *_target;
    }

private:
    const char* _name;
    T* _target = nullptr;
};

/// Logs "not connected: <name>" the first time a method of a side that is not built yet is reached.
class NotConnectedOnce {
public:
    explicit NotConnectedOnce(std::string name) : _name(std::move(name)) {}
    void Hit() {
        if (_logged) return;
        _logged = true;
        engine::Log::Error("not connected: " + _name);
    }

private:
    std::string _name;
    bool _logged = false;
};
