#pragma once
// Untyped base of the protocol handlers, so the registry can hold handlers of any data type.
class IProtocolBase {
public:
    virtual ~IProtocolBase() = default;
};
