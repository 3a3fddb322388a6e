#pragma once
// The rating prompt's logic. It lives for the run, so a second prompt opens on the panel and with the
// stars the first one was left with.
#include "engine/mvc/Mediator.h"
#include "game/screens/rating/GradeView.h"

class GradeMediator : public engine::Mediator {
public:
    explicit GradeMediator(GradeView* view);

    void OnRegister() override;

    void OnClickStar(int star);
    void OnClickConfirm();
    void OnClickExit();

    int index() const { return _index; }
    bool isStarView() const { return _isStarView; }
    /// The feedback as typed.
    std::string FeedbackText() const;

private:
    GradeView& V() const { return *View<GradeView>(); }
    void OnExit();

    int _index = 5;
    bool _isStarView = true;
};
