#pragma once
// A protocol handler for requests carrying data of type D.
#include "game/data/IProtocolBase.h"

template <class D>
class IProtocol : public IProtocolBase {
public:
    virtual void Request(const D& data) = 0;
    virtual void Response() = 0;
};
