/*
 * Runs the rating prompt's two steps. Star clicks set the score, and confirm either swaps the star
 * panel for the feedback panel or closes the prompt and reports the result. Exit closes it too,
 * but records the current level as the one where the player declined.
 */
#include "game/screens/rating/GradeMediator.h"

#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/StoreLink.h"

GradeMediator::GradeMediator(GradeView* view) : engine::Mediator(GradeView::MEDIATOR, view) {}

void GradeMediator::OnRegister() {
    GradeView& v = V();
    v.btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
    v.btnExit->onClick.AddListener([this] { OnClickExit(); });
    for (int s = 0; s < 5; ++s) v.btnStars[static_cast<std::size_t>(s)]->onClick.AddListener([this, s] { OnClickStar(s); });
}

// star counts from 0 and the score from 1: star = 2 lights stars 0 to 2 and sets _index to 3.
void GradeMediator::OnClickStar(int star) {
    for (int k = 0; k < 5; ++k) V().imgStars[static_cast<std::size_t>(k)]->gameObject().SetActive(k < star + 1);
    _index = star + 1;
}

void GradeMediator::OnExit() {
    GameData::SetGradeState(1);
    UIManager::Instance().HideView(ViewNames::GRADE_VIEW);
}

void GradeMediator::OnClickConfirm() {
    GradeView& v = V();
    // A score of 1 to 3 only changes panel here, and nothing is reported yet. The next confirm
    // finds _isStarView false, falls through and sends the typed text without opening the store.
    if (_isStarView && _index < 4) {
        _isStarView = false;
        v.tranStar->gameObject().SetActive(false);
        v.tranContent->gameObject().SetActive(true);
        return;
    }
    OnExit();
    if (_isStarView) StoreLink::Open(GameData::GARDE_URL);
    GameData::IsEvaluate = 1;
    GameData::SetIsEvaluate();
    AnalyticsEventReport::UserEvaluation(1, _index, _isStarView ? std::string() : FeedbackText());
}

std::string GradeMediator::FeedbackText() const { return V().inputContent->text(); }

void GradeMediator::OnClickExit() {
    OnExit();
    GameData::ActualLevelReject = GameData::ActualLevel();
    GameData::SetActualLevelReject();
    AnalyticsEventReport::UserEvaluation(0, 0, "");
}
