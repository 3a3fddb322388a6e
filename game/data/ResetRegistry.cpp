/*
 * Keeps one process-wide list of named reset callbacks, filled by static initialisers in other
 * files and run in phase order over a sorted copy.
 */
#include "game/data/ResetRegistry.h"

#include <algorithm>

namespace {
struct Entry {
    ResetRegistry::Phase phase;
    std::string name;
    std::function<void()> reset;
};
std::vector<Entry>& Entries() {
    // Built on first use, so namespace-scope registrations in other files can call Add whatever
    // the order in which globals are initialised.
    static std::vector<Entry> entries;
    return entries;
}
// A copy: a reset may register a late entry of its own.
std::vector<Entry> InRunOrder() {
    std::vector<Entry> order = Entries();
    // The sort must be stable: entries of equal phase keep their registration order.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.phase < b.phase; });
    return order;
}
}  // namespace

bool ResetRegistry::Add(Phase phase, const std::string& name, std::function<void()> reset) {
    auto& entries = Entries();
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }))
        entries.push_back({phase, name, std::move(reset)});
    return true;
}

void ResetRegistry::ResetAll() {
    // Walks the copy, so an entry added by a running reset first runs in the next call.
    for (const Entry& e : InRunOrder())
        if (e.reset) e.reset();
}

void ResetRegistry::Reset(Phase phase) {
    for (const Entry& e : InRunOrder())
        if (e.phase == phase && e.reset) e.reset();
}

std::vector<std::string> ResetRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& e : InRunOrder()) names.push_back(e.name);
    return names;
}
