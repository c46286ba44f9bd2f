#pragma once

#include <string>

// What the gun can hold: regular bubbles and boosters.
class IShootable {
public:
    virtual ~IShootable() = default;
    virtual bool isBooster() const = 0;
    // The sprite the gun shows for it.
    virtual std::string UISpriteName() const = 0;
    // The colour it fires with; -1 for none.
    virtual int CurrentColor() const = 0;
};
