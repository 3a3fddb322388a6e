/*
 * Gives each view one string constant whose text equals its name, so code shares a constant and a
 * mistyped name fails to compile instead of missing at run time. The values are plain C strings:
 * == on two of them compares addresses, so compare the text.
 */
#pragma once
// View keys of the view manager.

struct ViewNames {
    static constexpr const char* MAIN_VIEW = "MAIN_VIEW";
    static constexpr const char* BATTLE_VIEW = "BATTLE_VIEW";
    static constexpr const char* RESULT_VIEW = "RESULT_VIEW";
    static constexpr const char* BACKGROUND_VIEW = "BACKGROUND_VIEW";
    static constexpr const char* PROPERTY_VIEW = "PROPERTY_VIEW";
    static constexpr const char* GRADE_VIEW = "GRADE_VIEW";
    static constexpr const char* DIALOG_VIEW = "DIALOG_VIEW";
    static constexpr const char* TUTORIAL_VIEW = "TUTORIAL_VIEW";
    static constexpr const char* TASK_VIEW = "TASK_VIEW";
    static constexpr const char* TIP_VIEW = "TIP_VIEW";
    static constexpr const char* TEST_VIEW = "TEST_VIEW";
    static constexpr const char* CONVERSION_VIEW = "CONVERSION_VIEW";
    static constexpr const char* SHOP_VIEW = "SHOP_VIEW";
    static constexpr const char* PROPSHOP_VIEW = "PROPSHOP_VIEW";
    static constexpr const char* LUCK_BOX_DRAW_VIEW = "LUCK_BOX_DRAW_VIEW";
    // Not the same key as DIALOG_VIEW above, which differs by two letters.
    static constexpr const char* DIALOGUE_VIEW = "DIALOGUE_VIEW";
    static constexpr const char* LEVEL_VIEW = "LEVEL_VIEW";
    static constexpr const char* STORY_VIEW = "STORY_VIEW";
};
