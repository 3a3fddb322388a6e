/*
 * Shows the shop's video rows: price, progress and button. Deserialize takes lists of widget paths
 * from the resource, Resolve turns them into pointers, InitAdsDiamond sets prices and press
 * handlers once, and ResetAdsDiamond redraws one row. The counts are read from ShopAdsManager at
 * each redraw and not kept here.
 */
#include "game/screens/shop/UIShopDiamond.h"

#include "engine/core/Template.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/ShopAdsManager.h"

void RegisterShopComponents() { engine::ComponentRegistry::Register<UIShopDiamond>("UIShopDiamond"); }

void UIShopDiamond::Deserialize(const nlohmann::json& fields) {
    // The quoted names are keys in the resource data and must stay spelled exactly as they are
    // there.
    engine::ReadField(fields, "btnDiamondsAds", _btnPaths);
    engine::ReadField(fields, "txtAdsDiamondCosts", _costPaths);
    engine::ReadField(fields, "txtAdsDiamondRemian", _remainPaths);
    engine::ReadField(fields, "imgAdsDiamondProgress", _progressPaths);
}

void UIShopDiamond::Awake() { Resolve(); }

namespace {
// Gives null in two cases: silently when the list has no path for row i, and with a logged error
// when the path leads to no object or to one without a T. With two paths, i = 2 is the silent
// case.
template <class T>
T* Child(engine::Transform& root, const std::vector<std::string>& paths, size_t i, const char* what) {
    if (i >= paths.size()) return nullptr;
    engine::Transform* t = root.Find(paths[i]);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c) engine::Log::Error(std::string("resource error: UIShopDiamond ") + what + " " + paths[i]);
    return c;
}
}  // namespace

// Can be called repeatedly: it fills only slots that are still null, so InitAdsDiamond retries
// whatever Awake could not find.
void UIShopDiamond::Resolve() {
    for (size_t i = 0; i < ROWS; ++i) {
        if (!btnDiamondsAds[i]) btnDiamondsAds[i] = Child<engine::Button>(transform(), _btnPaths, i, "btnDiamondsAds");
        if (!txtAdsDiamondCosts[i]) txtAdsDiamondCosts[i] = Child<engine::Text>(transform(), _costPaths, i, "txtAdsDiamondCosts");
        if (!txtAdsDiamondRemian[i])
            txtAdsDiamondRemian[i] = Child<engine::Text>(transform(), _remainPaths, i, "txtAdsDiamondRemian");
        // Does not go through Child, so a missing progress picture is not logged.
        if (!imgAdsDiamondProgress[i] && i < _progressPaths.size())
            if (engine::Transform* t = transform().Find(_progressPaths[i]))
                imgAdsDiamondProgress[i] = t->gameObject().GetComponent<engine::Image>();
    }
}

void UIShopDiamond::InitAdsDiamond(const std::function<void(int)>& onClick) {
    // A second pass would add another listener to each button, and one press would then ask for
    // two videos.
    if (_isInit) return;
    _isInit = true;
    Resolve();
    const ShopAdsManager& rows = ShopAdsManager::Instance();
    for (int a = 0; a < ROWS; ++a) {
        if (engine::Text* t = txtAdsDiamondCosts[static_cast<size_t>(a)]) t->SetText(std::to_string(rows.GetAdsDiamondNum(a)));
        ResetAdsDiamond(a);
        // Captures copies, because the onClick parameter and the loop variable are gone by the
        // time of a press.
        if (engine::Button* b = btnDiamondsAds[static_cast<size_t>(a)]) b->onClick.AddListener([onClick, a] { onClick(a); });
    }
}

void UIShopDiamond::ResetAdsDiamond(int a) {
    if (a < 0 || a >= ROWS) return;
    const ShopAdsManager& rows = ShopAdsManager::Instance();
    const int watched = rows.GetShowAdsTimes(a);
    const int need = rows.GetAdsToBuyTimes(a);
    if (engine::Text* t = txtAdsDiamondRemian[static_cast<size_t>(a)])
        t->SetText(std::to_string(watched) + " / " + std::to_string(need));
    // With 1 of 3 videos watched the bar fills to about 0.33; without the casts, integer division
    // would give 0. A need of 0 shows an empty bar instead of dividing by zero.
    if (engine::Image* fill = imgAdsDiamondProgress[static_cast<size_t>(a)])
        fill->SetFillAmount(need > 0 ? static_cast<float>(watched) / static_cast<float>(need) : 0.0f);
}
