#pragma once
// One list of everything that a fresh process would have at its start values. Each owner registers its
// own reset next to its definition, so nothing is forgotten when a manager is added:
//
//   [[maybe_unused]] const bool kReset = ResetRegistry::Add(ResetRegistry::kManagers, "TaskManager",
//                                                           [] { TaskManager::Instance().ResetState(); });
//
// GameApp::ResetProcessState runs every entry (a new boot in the same process, tests); phases run in
// order, so screens go before the facade their mediators live in, and connections after the managers.
#include <functional>
#include <string>
#include <vector>

class ResetRegistry {
public:
    enum Phase : int {
        kTrace = 0,
        kScreens = 10,
        kSoundAndResources = 20,
        kFacade = 30,
        kServices = 40,
        kGameState = 50,
        kManagers = 60,
        kBattle = 70,
        kConnections = 80,
        kTablesAndTexts = 90,
    };

    /// Registers `reset` under `name` in `phase`; a name registered before keeps its first entry.
    /// Returns true, for a namespace-scope registration.
    static bool Add(Phase phase, const std::string& name, std::function<void()> reset);
    /// Runs every entry, phase by phase, in registration order within a phase.
    static void ResetAll();
    /// Runs the entries of one phase.
    static void Reset(Phase phase);
    /// The registered names in run order.
    static std::vector<std::string> Names();
};
