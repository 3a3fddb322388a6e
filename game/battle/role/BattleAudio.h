#pragma once
// The battle's sounds, routed to the audio manager; a test can put a recorder in between.
#include <functional>
#include <string>

class BattleAudio {
public:
    enum class Op { Play, PlaySpeci, PlaySpeciLoop, StopSpeci };
    /// When set, receives every request instead of the audio manager.
    static inline std::function<void(Op, const std::string&)> sink;

    static void PlaySound(const std::string& name);
    static void PlaySpeciSound(const std::string& name, bool loop = false);
    static void StopSpeciSound(const std::string& name);
};
