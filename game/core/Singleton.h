#pragma once
// Generic base of the game's managers: one lazily created instance per class, kept for the whole run.
//
//   class AudioManager : public Singleton<AudioManager> { ... };
//   AudioManager::Instance().PlaySound("coin");
#include <memory>

template <class T>
class Singleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }
    static bool HasInstance() { return static_cast<bool>(Slot()); }
    /// Drops the instance so the next access builds a fresh one (test fixtures and harness restarts only).
    static void ResetInstance() { Slot().reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
