#pragma once

// In-level extras handed to the running level.
class Goods {
public:
    virtual ~Goods() = default;
};

// The goods of a paid out-of-moves deal.
class ExtraBundle : public Goods {
public:
    int MovesCount = 0;
    int LightMagicalBubble = 0;
    int NorvanesPower = 0;
};
