/*
 * Stands in for both interfaces through which the economy managers call out, so a test can watch
 * or answer those calls. Connect registers the object, a manager's call arrives at an override,
 * and the override hands its arguments to the matching function in one shared table. The table is
 * read at call time, so handlers may be set or swapped after connecting.
 */
#pragma once
// The data managers' two connections upward as one test fake: each call goes to the handler a test set
// in `on` (unset: nothing happens, a burst lands at once, the host has no snapshot).
#include <functional>
#include <string>

#include "game/data/DataConnections.h"
#include "game/data/EconomyManagers.h"

struct FakeDataSides final : DataToServices, DataToScreens {
    struct Handlers {
        std::function<void(int)> FinishMission;
        std::function<void(int, float, int)> DiamondRelive;
        std::function<void(int, float, float, float)> DiamondExchange;
        std::function<void()> GotDiamondByVideo;
        std::function<void(int, float)> ShareAndGotDiamond;
        std::function<void(int)> ShowVideoDiamondStorage;
        std::function<void(int, int, int)> ShowVideoBuyDiamond;
        std::function<void(int, const std::string&)> DrawItem;
        std::function<void()> AttributionFinishMission;
        std::function<void()> AttributionLoad;
        std::function<std::string()> GetSnapshotText;
        std::function<void(const std::string&, int, engine::Vec2, std::function<void()>)> FlyPieces;
        std::function<void()> ShowFirstNpcTip;
    } on;

    // Replaces the whole table, so no handler survives from earlier use; the connection itself is
    // not touched.
    void Clear() { on = Handlers(); }
    // Passes this one object for both roles by reference, so it should stay alive until
    // EconomyManagers::Disconnect, which DataTest calls in TearDown.
    void Connect() { EconomyManagers::Connect(*this, *this); }

    void FinishMission(int t) override { Call(on.FinishMission, t); }
    void DiamondRelive(int times, float old, int cost) override { Call(on.DiamondRelive, times, old, cost); }
    void DiamondExchange(int n, float oldD, float gold, float oldGold) override {
        Call(on.DiamondExchange, n, oldD, gold, oldGold);
    }
    void GotDiamondByVideo() override { Call(on.GotDiamondByVideo); }
    void ShareAndGotDiamond(int n, float old) override { Call(on.ShareAndGotDiamond, n, old); }
    void ShowVideoDiamondStorage(int n) override { Call(on.ShowVideoDiamondStorage, n); }
    void ShowVideoBuyDiamond(int row, int times, int got) override { Call(on.ShowVideoBuyDiamond, row, times, got); }
    void DrawItem(int type, const std::string& n) override { Call(on.DrawItem, type, n); }
    void AttributionFinishMission() override { Call(on.AttributionFinishMission); }
    void AttributionLoad() override { Call(on.AttributionLoad); }
    // Needs its own fallback because Call returns nothing.
    std::string SnapshotText() override { return on.GetSnapshotText ? on.GetSnapshotText() : std::string(); }
    // A set handler takes over the arrival callback and must run it itself if the arrival matters;
    // the fake then no longer does.
    void FlyPieces(const std::string& path, int count, engine::Vec2 target, std::function<void()> onArrive) override {
        if (on.FlyPieces)
            on.FlyPieces(path, count, target, std::move(onArrive));
        else if (onArrive)
            onArrive();
    }
    void ShowFirstNpcTip() override { Call(on.ShowFirstNpcTip); }

private:
    // Calling an empty std::function throws, so the check is what makes unset handlers harmless.
    template <class F, class... A>
    static void Call(const F& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
};
