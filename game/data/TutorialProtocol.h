#pragma once
// The tutorial's protocol handler; nothing in the game registers it.
#include "game/data/IProtocol.h"
#include "game/data/TutorialProtocolData.h"

class TutorialProtocol : public IProtocol<TutorialProtocolData> {
public:
    /// Logs "@@@@".
    void Request(const TutorialProtocolData& data) override;
    /// Not implemented: throws std::logic_error.
    void Response() override;
};
