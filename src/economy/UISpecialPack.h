#pragma once

#include <vector>

#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/Object.h"
#include "ui/SlotIcon.h"

class UISpecialOfferReward;
class UIUpdater;

namespace Engine {
class GameObject;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

// A pack on the bank's pages: price, coins, the reward cells in two rows (endless hearts in the time row)
// and the settings' extra pictures. The bank destroys it when it closes.
class UISpecialPack : public UIBaseSpecialOfferPopup {
public:
    using UIBaseSpecialOfferPopup::OpenWindow;

    // The cell of endless hearts in the time row.
    static constexpr const char* kTimeCell = "pack_unlimitedlives";

    void Init(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    void OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    void UpdateElements() override;
    bool IsKeptByBank() const override { return true; }

    Engine::Ref<Engine::UI::Text> _newPriceTextElement;
    Engine::Ref<Engine::UI::Text> _coinsTextElement;
    Engine::Ref<Engine::GameObject> root_boosters;
    Engine::Ref<Engine::GameObject> root_time;
    std::vector<Engine::Ref<Engine::UI::Image>> additionalImages;
    std::vector<Engine::Ref<UISpecialOfferReward>> _rewards;

private:
    void Build();
};

// A store offer's page in the bank: old price, percent badge, a countdown each second, the promotional
// banner and the icon's animation.
class UISpecialOfferPack : public UISpecialPack {
public:
    void UpdateElements() override;
    // Starts the icon's routine on the island root once: the icon plays every 3 s while it shows. It ends
    // with the island or the pack.
    void PlayAnimation() override;
    bool IsIconAnimating() const { return _iconCycle.IsRunning(); }

    Engine::Ref<Engine::UI::Text> _oldPriceTextElement;
    Engine::Ref<Engine::GameObject> _percentRoot;
    Engine::Ref<Engine::UI::Text> _percentTextElement1;
    Engine::Ref<Engine::GameObject> _timerElement;
    Engine::Ref<UIUpdater> _timerUpdater;
    Engine::Ref<Engine::UI::Text> _timerTextElement;
    std::vector<Engine::Ref<Engine::GameObject>> _promoBanner;
    Engine::Ref<Norvanes::InterfaceAnimations::SlotIcon> _slotIcon;

private:
    Norvanes::InterfaceAnimations::SlotIconCycle _iconCycle;
};
