#pragma once

#include <memory>
#include <typeinfo>

#include "story/TooltipDatabase.h"

namespace Tooltips {

// The hint prompt after a level: the first ready entry of the prompt list "Tooltips" is shown.
class TooltipsController {
public:
    // Copies the progress's four flags (never refreshed while the game runs) and loads the list.
    TooltipsController();

    // Logs "ShowTooltip", then shows the first ready entry, logging its name; the entries after it are not
    // asked. An empty or unreadable list is logged as an error.
    void ShowTooltip();
    // Shows an entry drawn from all but the last (the only one of a one-entry list), ready or not.
    void ShowRandomTooltip();
    // The first entry of exactly class T; none when the list has none.
    template <class T>
    T* GetTooltip() const {
        if (!tooltipsDatabase) return nullptr;
        for (const auto& tooltip : tooltipsDatabase->tooltips)
            if (typeid(*tooltip) == typeid(T)) return static_cast<T*>(tooltip.get());
        return nullptr;
    }

    bool EverRatedUs() const { return everRatedUs; }
    bool EverFollowUs() const { return everFollowUs; }
    bool EverSocialUs() const { return everSocialUs; }
    bool EverLoginToFacebook() const { return everLoginToFacebook; }

private:
    // The list, or none (logged) when it is missing or empty.
    const TooltipDatabase* List() const;

    std::shared_ptr<TooltipDatabase> tooltipsDatabase;
    bool everRatedUs = false;
    bool everFollowUs = false;
    bool everSocialUs = false;
    bool everLoginToFacebook = false;
};

}  // namespace Tooltips
