/*
 * Declares the list entry component, whose owner places it, gives it an ID and callback, and then
 * picks its locked or unlocked look.
 */
#pragma once
// One entry of the side-weapon list: the weapon's icon on a frame button, greyed with its unlock level
// while locked.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class UIWeaponItem : public engine::Component {
public:
    static constexpr const char* PATH = "GameUI/PropertyView/ui_propertyview_item_weapon";

    UIWeaponItem() {
        // The entry changes only when its setters or Awake are called, so it asks for no per-frame
        // updates.
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }

    // Handed to the click callback; the owner assigns it.
    int ID = 0;
    engine::Button* btnClick = nullptr;
    engine::Text* TxtContent = nullptr;
    std::vector<engine::Image*> imgWeapons;

    void SetParent(engine::Transform& parent);
    void SetOnClick(std::function<void(int)> callback);
    void SetIcon(const std::string& sprite);
    void SetLock(const std::string& sprite, int level);
    void SetUnLock(const std::string& sprite);
    bool locked() const { return _locked; }

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::function<void(int)> _callback;
    // Child paths relative to this object. These defaults can be replaced in Deserialize, before
    // Awake looks them up.
    std::string _txtPath = "TxtContent";
    std::vector<std::string> _imgPaths{"ImgWeapon"};
    bool _locked = false;
};
