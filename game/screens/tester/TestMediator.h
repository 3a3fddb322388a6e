#pragma once
// The tester tools. Each tool reads its fields when its enter button is pressed; a field that does not
// hold a fitting value (junk, out of the tables' range) is named in one log line and on the panel, and
// the tool then changes nothing and stays open.
#include <array>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"

class TestView;

namespace engine {
class InputField;
class RectTransform;
}  // namespace engine

class TestMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "TEST";
    /// The pick-up kinds 1 to 8, in kind order.
    static const std::array<std::string, 8>& ItemNames();

    explicit TestMediator(TestView* view);

    std::vector<std::string> ListNotificationInterests() const override { return {}; }
    void OnRegister() override;
    void OnRemove() override;

    // Navigation, as the buttons make it.
    void OnClickEnter();
    void OnClickClose();
    void OpenTool(engine::RectTransform* panel);

    // The tools' enter buttons.
    void OnEnterVenomAngle();
    void OnEnterWeapon();
    void OnEnterLevel();
    void OnEnterChangeWeapon();
    void OnEnterChangeBG();
    void OnEnterChangePlayer();
    void OnEnterDropItem();

    /// Puts the current side weapon into the trial field (kept for testers; no button calls it).
    void InitChangeWeapon();

    /// The text of the last rejection, empty after a tool went through.
    const std::string& LastRejection() const { return _lastRejection; }

private:
    TestView& V() const { return *_view; }
    void InitVenomAngle();
    void InitVenomProperty();
    void InitWeapon();
    void InitLevel();
    void InitDropItem();
    /// Hides the sub-panel and shows the tool list again.
    void BackToList(engine::RectTransform* panel);
    /// Logs and shows why `field` was refused; the tool changes nothing.
    void Reject(const std::string& field, const std::string& text, const std::string& why);
    void ClearNotice();
    // Field readers: true with the value, or false after the rejection is reported.
    bool ReadInt(const std::string& field, const engine::InputField* input, int lo, int hi, int& out);
    bool ReadWhole(const std::string& field, const engine::InputField* input, double& out);
    bool ReadReal(const std::string& field, const engine::InputField* input, double& out);
    /// Rebuilds the main screen as after a battle.
    void RestartMain();

    TestView* _view;
    std::string _lastRejection;
};
