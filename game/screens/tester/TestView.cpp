/*
 * Binds the tester screen's widgets to the view's public pointers and hands the view to a
 * TestMediator, which works through those pointers. OnLoad asks for the layout under PATH, and
 * OnInit then looks up nodes by path below the root that results. Binding and registration both
 * depend on that root, so a view without one keeps its null defaults and gets no mediator.
 * OnRemove takes the mediator out of the facade again.
 */
#include "game/screens/tester/TestView.h"

#include <memory>
#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/tester/TestMediator.h"

void TestView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORTEST));
}

void TestView::OnInit() {
    BaseView::OnInit();
    // Paths given to the binder are relative to the root, so a node renamed or moved in the layout
    // has to be changed here as well.
    engine::UiBinder b(PATH, Root());
    if (Root()) {
        txtVersions = b.Get<engine::Text>("TxtVersions");
        btnEnter = b.Get<engine::Button>("BtnEnter");
        txtNotice = b.Get<engine::Text>("TxtNotice");

        tranMain = b.Rect("TranMain");
        btnVenomAngle = b.Get<engine::Button>("TranMain/BtnVenomAngle");
        btnWeapon = b.Get<engine::Button>("TranMain/BtnWeapon");
        btnLevel = b.Get<engine::Button>("TranMain/BtnLevel");
        btnChangeWeapon = b.Get<engine::Button>("TranMain/BtnChangeWeapon");
        btnClose = b.Get<engine::Button>("TranMain/BtnClose");
        btnChangeBG = b.Get<engine::Button>("TranMain/BtnChangeBG");
        btnChangePlayer = b.Get<engine::Button>("TranMain/BtnChangePlayer");
        btnDropItem = b.Get<engine::Button>("TranMain/BtnDropItem");
        txtGaId = b.Get<engine::Text>("TranMain/TxtGaId");

        // Joins a panel and a path inside it: input("TranBG", "TranInputField/InputField_0") looks
        // up "TranBG/TranInputField/InputField_0".
        const auto input = [&b](const std::string& panel, const std::string& path) {
            return b.Get<engine::InputField>(panel + "/" + path);
        };
        tranVenomAngle = b.Rect("TranVenomAngle");
        // The root and the tool panels each have a node called BtnEnter, so the panel prefix is
        // what keeps this button apart from the one that opens the tool list.
        btnEnterAngle = b.Get<engine::Button>("TranVenomAngle/BtnEnter");
        // The array index is also the node's suffix: with ANGLE_INPUTS at 8 this binds
        // InputField_0 to InputField_7. Raising the constant needs matching nodes in the layout.
        for (int i = 0; i < ANGLE_INPUTS; ++i)
            inputAngleParams[i] = input("TranVenomAngle", "TranInputField/InputField_" + std::to_string(i));
        inputPropertyParams[0] = input("TranVenomAngle", "TranInputProperty/InputField_0");
        dropVenom = b.Get<engine::Dropdown>("TranVenomAngle/DropdownVenom");

        tranWeapon = b.Rect("TranWeapon");
        btnEnterWeapon = b.Get<engine::Button>("TranWeapon/BtnEnter");
        for (int i = 0; i < WEAPON_INPUTS; ++i)
            inputWeaponParams[i] = input("TranWeapon", "TranInputField/InputField_" + std::to_string(i));

        tranLevel = b.Rect("TranLevel");
        btnEnterLevel = b.Get<engine::Button>("TranLevel/BtnEnter");
        inputLevelParams[0] = input("TranLevel", "TranInputField/InputField_0");
        inputGoldParams[0] = input("TranLevel", "TranGold/InputField_0");

        tranChangeWeapon = b.Rect("TranChangeWeapon");
        btnEnterChange = b.Get<engine::Button>("TranChangeWeapon/BtnEnter");
        inputChangeWeaponParams[0] = input("TranChangeWeapon", "TranInputField/InputField_0");

        tranChangeBG = b.Rect("TranBG");
        btnEnterChangeBG = b.Get<engine::Button>("TranBG/BtnEnter");
        inputChangeBG = input("TranBG", "TranInputField/InputField_0");

        tranChangePlayer = b.Rect("TranPlayer");
        btnEnterChangePlayer = b.Get<engine::Button>("TranPlayer/BtnEnter");
        // These four fields share one parent and differ only by suffix, so swapping two numbers
        // would send a typed amount to the wrong setting without a compile error.
        inputChangePlayer = input("TranPlayer", "TranInputField/InputField_0");
        inputChangeDiamond = input("TranPlayer", "TranInputField/InputField_1");
        inputChangeBattleItemID = input("TranPlayer", "TranInputField/InputField_2");
        inputChangeBattleItemNums = input("TranPlayer", "TranInputField/InputField_3");

        tranDropItem = b.Rect("TranItem");
        btnEnterItem = b.Get<engine::Button>("TranItem/BtnEnter");
        dropItem = b.Get<engine::Dropdown>("TranItem/DropItem");
        inputDropItemParams[0] = input("TranItem", "TranInputProperty/InputField_0");
    }
    // Without its screen the mediator has nothing to bind; the panel simply stays away.
    if (Root()) GameFacade::Instance().RegisterMediator(std::make_shared<TestMediator>(this));
}

void TestView::OnRegister() {
    BaseView::OnRegister();
}

// Undoes the registration made in OnInit, so that the facade does not keep a mediator whose view
// pointer refers to a removed view.
void TestView::OnRemove() {
    BaseView::OnRemove();
    GameFacade::Instance().RemoveMediator(UINotifications::TEST);
}
