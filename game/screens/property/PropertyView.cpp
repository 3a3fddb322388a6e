/*
 * Looks up the upgrade panel's widgets in the layout at PATH and plays its entrance and exit.
 * OnLoad creates the view, OnInit fills the public pointers and registers a PropertyMediator that
 * holds this view, and OnRemove takes that mediator out again. OnShow and OnHide restart their own
 * sequence with the caller's callback and play the matching animator state. A show first calls off
 * a hide that is still waiting, so the two may follow each other quickly.
 */
#include "game/screens/property/PropertyView.h"

#include <memory>
#include <string>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/property/PropertyMediator.h"
#include "game/screens/property/UIWeaponItem.h"
#include "engine/core/Template.h"

namespace {
// Null is accepted, so OnHide can pass cards that were never bound.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void PropertyView::OnShow(std::function<void()> callback) {
    // OnHide leaves a delayed HideRootAfter behind; without this call, a show within 0.3 s of it
    // could have its root hidden again.
    CancelPendingHide();
    // The base gets nullptr because the callback goes to the entrance sequence below; it must not
    // be handed to both.
    BaseView::OnShow(nullptr);
    if (!Root()) return;
    RestartSequence(_sequenceIn, std::move(callback));
    if (ani) ani->Play(ANIM_IN, 0, 0.0f);
}

void PropertyView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    if (!Root()) return;

    btnSelcet = b.Get<engine::Button>("BtnSelect");
    tranProperty = b.Rect("TranProperty");
    const std::string strip = "TranProperty/";
    for (int i = 0; i < 3; ++i) {
        const std::string tab = strip + "BtnProperty" + std::to_string(i);
        btnPropertys[i] = b.Get<engine::Button>(tab);
        tranUpGradeTips[i] = &b.Find(tab + "/ImgTip");
        tranGuideTips[i] = &b.Find(tab + "/TranFinger");
        // TryGet leaves a null pointer when the layout has no such node, so users of txtTabs must
        // check it.
        txtTabs[i] = b.TryGet<engine::Text>(tab + "/TxtTab");
    }
    mainPropertyPos = btnPropertys[0]->transform().position();
    for (int i = 0; i < 2; ++i) imgWeapons[i] = b.Get<engine::Image>(strip + "BtnProperty1/ImgIcon" + std::to_string(i));
    rectTranFreeTip = b.Rect(strip + "ImgFreeFrame");
    objLock = &b.Object(strip + "ImgLock");
    objNewWeaponTip = &b.Object(strip + "ImgUnTip");
    txtLock = b.TryGet<engine::Text>(strip + "ImgLock/TxtLock");

    tranMain = b.Rect("TranMain");
    tranWeapon = b.Rect("TranWeapon");
    tranCoin = b.Rect("TranCoin");
    // The three cards share one naming scheme, so one lambda binds them. With panel "TranCoin" and
    // i = 1, the cost text is found at TranCoin/BtnProperty1/ImgIcon/TxtCost, while titles and
    // levels sit directly under the panel.
    auto bindRows = [&b](const std::string& panel, std::array<engine::Button*, 2>& buttons,
                         std::array<engine::Image*, 2>& icons, std::array<engine::Text*, 2>& costs,
                         std::array<engine::Text*, 2>& titles, std::array<engine::Text*, 2>& levels) {
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            const std::string button = panel + "/BtnProperty" + n;
            buttons[i] = b.Get<engine::Button>(button);
            icons[i] = b.Get<engine::Image>(button + "/ImgIcon");
            costs[i] = b.Get<engine::Text>(button + "/ImgIcon/TxtCost");
            titles[i] = b.Get<engine::Text>(panel + "/TxtProperty" + n);
            levels[i] = b.Get<engine::Text>(panel + "/TxtPropertyLevel" + n);
        }
    };
    bindRows("TranMain", btnMainUpGrades, imgMainUpGradeIcons, txtMainUpGradeCosts, txtMainUpGradeTitles, txtMainLevels);
    bindRows("TranWeapon", btnWeaponUpGrades, imgWeaponUpGradeIcons, txtWeaponUpGradeCosts, txtWeaponUpGradeTitles,
             txtWeaponLevels);
    bindRows("TranCoin", btnCoinUpGrades, imgCoinUpGradeIcons, txtCoinUpGradeCosts, txtCoinUpGradeTitles, txtCoinLevels);
    upTranSpeed = &b.Find("TranMain/TranFingerSpeed");
    upTranFire = &b.Find("TranMain/TranFingerFire");
    tranListParent = b.Rect("TranWeapon/SlvWeapon/Viewport/Content");
    objMaxWeapon = &b.Object("TranWeapon/ImgMaxWeaponTip");
    tranSelectWeapon = b.Rect("TranWeapon/ImgSelectWeapon");
    txtContent = b.Get<engine::Text>("TranWeapon/ImgMaxWeaponTip/TxtContent");

    // Registered after the buttons, texts and cards are bound, since the mediator works through
    // these pointers.
    GameFacade::Instance().RegisterMediator(std::make_shared<PropertyMediator>(this));

    ani = b.Get<engine::Animator>("");
}

void PropertyView::OnRemove() {
    BaseView::OnRemove();
    GameFacade::Instance().RemoveMediator(UINotifications::PROPERTY);
}

void PropertyView::OnRegister() { BaseView::OnRegister(); }

void PropertyView::OnHide(std::function<void()> callback) {
    // The cards go at once; the root stays up for the exit animation and is hidden after 0.3 s.
    SetActive(tranMain, false);
    SetActive(tranWeapon, false);
    SetActive(tranCoin, false);
    if (Root()) {
        RestartSequence(_sequenceOut, std::move(callback));
        if (ani) ani->Play(ANIM_OUT, 0, 0.0f);
    }
    HideRootAfter(0.3f);
}

void PropertyView::OnLoad() {
    BaseView::OnLoad();
    // The weapon list's entries name this component.
    engine::ComponentRegistry::Register<UIWeaponItem>("UIWeaponItem");
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
