#pragma once
// Moves the game between Main, Gaming and Result: builds the main screen, starts a level, ends it by a
// pass or a fail, revives or gives up.
#include <string>

#include "engine/mvc/Command.h"

/// Run-state values the flow writes that the state store does not hold yet.
struct GameFlowData {
    static inline bool startGame = false;
    static inline bool IsFirstStart = true;
    /// Analytics record of the run's drops ("kind," per drop).
    static inline std::string GetDropItemsInGame;
    static void Reset() {
        startGame = false;
        IsFirstStart = true;
        GetDropItemsInGame.clear();
    }
};

class GameFlowCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override;

    /// Opens the result screen in the revive state 1 s from now.
    static void DelayOpenResult();

    static void SetUmStart(const std::string& type, bool inTutorial);
    static void SetUmLevelSuccess();
    static void SetUmLevelFial(int flag);
    static void SetUmContinue(int item);
    static void SetAdFailLevel();

private:
    void GameMain();
    void GameStart();
    void GamePass();
    void GameFail();
    void GameContinue(const engine::Notification& n);
    void GameResult();
};
