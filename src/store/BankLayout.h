#pragma once

#include <string>

namespace Engine {
class GameObject;
}

// What the banks' windows share, in canvas units: their size, the margin inside their edges, the title and
// button rows and the gap between rows.
namespace BankLayout {

inline constexpr float kWidth = 1000;
inline constexpr float kHeight = 1560;
inline constexpr float kMargin = 40;
inline constexpr float kTitleRow = 110;
inline constexpr float kButtonRow = 130;
inline constexpr float kGap = 16;

// The bank's root in the middle of the screen, drawn as a panel of that sprite, with the title "Bank" along
// its top.
void BuildFrame(Engine::GameObject& root, const std::string& panel);

}  // namespace BankLayout
