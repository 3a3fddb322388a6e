/*
 * Binds the rating prompt's widgets, fills its labels from the language table and attaches a
 * GradeMediator. OnLoad creates the view, OnInit does the binding, and OnRemove unregisters the
 * mediator under the same name its constructor passes on.
 */
#include "game/screens/rating/GradeView.h"

#include <memory>
#include <string>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/data/LanguageManager.h"
#include "game/screens/rating/GradeMediator.h"

namespace {
// Common UI words of the language table.
constexpr int kRateUs = 68, kEnjoy = 69, kBetter = 70, kSubmit = 71, kLater = 72;
}  // namespace

void GradeView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORTEST));
}

void GradeView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    tranStar = b.Rect("tranStar");
    tranContent = b.Rect("tranContent");
    btnExit = b.Get<engine::Button>("btnCancel");
    btnConfirm = b.Get<engine::Button>("btnSubmit");
    // The layout numbers the buttons from 1, the arrays from 0: btn1 goes to slot 0 and btn5 to
    // slot 4.
    for (int k = 1; k <= 5; ++k) {
        std::string star = "tranStar/stars/starBtn/btn" + std::to_string(k);
        btnStars[static_cast<std::size_t>(k - 1)] = b.Get<engine::Button>(star);
        imgStars[static_cast<std::size_t>(k - 1)] = b.Get<engine::Image>(star + "/star");
    }
    txtContent = b.Get<engine::Text>("tranContent/inputContent/inputText");
    inputContent = b.Get<engine::InputField>("tranContent/inputContent");

    auto language = LanguageManager::Instance().GetLanguage();
    // Labels are optional: a path the layout lacks is skipped, and the language table is not asked
    // for its text.
    auto label = [&](const char* path, int id) {
        if (auto* t = b.TryGet<engine::Text>(path)) t->SetText(language->GetTxt(id));
    };
    label("ImgPanel/ImgRibbon/TxtTitle", kRateUs);
    label("tranStar/TxtQuestion", kEnjoy);
    label("tranContent/TxtQuestion", kBetter);
    label("btnSubmit/TxtLabel", kSubmit);
    label("btnCancel/TxtLabel", kLater);

    // Comes after the binding because GradeMediator::OnRegister dereferences the confirm, exit and
    // star buttons without a null check.
    GameFacade::Instance().RegisterMediator(std::make_shared<GradeMediator>(this));
}

void GradeView::OnRemove() {
    BaseView::OnRemove();
    GameFacade::Instance().RemoveMediator(MEDIATOR);
}
