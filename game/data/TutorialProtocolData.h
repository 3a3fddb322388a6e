#pragma once
// Data of a tutorial protocol request.
#include <string>

class TutorialProtocolData {
public:
    std::string proptocolName;
    std::string keyName;
    bool isTutorial = false;
    std::string tutorialState;
};
