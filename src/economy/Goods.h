#pragma once

// In-level extras handed to the running level.
class Goods {
public:
    virtual ~Goods() = default;
};

// Moves added to the running level.
class ExtraMoves : public Goods {
public:
    int Count = 0;
};

// The goods of a paid out-of-moves deal.
class ExtraBundle : public Goods {
public:
    int MovesCount = 0;
    int LightMagicalBubble = 0;
    int NorvanesPower = 0;
};
