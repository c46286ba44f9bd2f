#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A bubble of two colours, one per half. A chain in either colour takes it, and it turns into a regular
// bubble of its other colour.
class DoubleBubble : public MechanicBase, public Base::IBlocker {
public:
    DoubleBubble(int color1, int color2, int group) : color1(color1), color2(color2), group(group) {}
    // From level data {"color1", "color2", "group"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "DoubleBubble"; }
    // The landing shot's colour when it is one of the two, else -1.
    int ActivatorColor() const override;
    bool CompareColor(int color) const { return color == ActivatorColor(); }
    // Settles the colours not set (from the generator's colour of the cell and the level's colours, unless
    // the group is below 0) and shows both halves.
    void SetColor();
    // The half's sprite name; a half of colour 0 first takes the level's first colour unlike the other half.
    // Without such a colour the half stays colourless and shows nothing.
    std::string GetSpriteByColor(int color, bool isLeft);
    bool CompareData(MechType t, IMechanic* activator) override;
    // Turns into a regular bubble of the half that was not hit; the layer is replaced, not destroyed.
    void Activate(std::function<void()> OnComplete) override;
    void ChangeMechanic() override;

    int color1;
    int color2;
    int group;
    std::vector<std::string> colorsName{"half-red-", "half-green-", "half-blue-", "half-purple-",
                                        "half-yellow-"};

private:
    void ShowHalf(const char* child, int color, bool isLeft);
};

}  // namespace Bubble::Mechanics::Logic
