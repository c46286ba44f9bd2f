#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace FUE {

// The fixed names and values of the legacy tutorial engine: its step kinds, how a step ends, the menu
// commands a step may run and the paths of the island HUD and journal buttons those commands click.
class FUEParams {
public:
    enum class FUEStepType { UI, UICommand, MetaScene, BubbleScene };
    enum class FUEStepEndConditionType { ClickOnTarget, ClickAnywhere, Wait, Press, Click, Other };
    enum class MenuElements {
        Journal,
        Tasks,
        Enhancement,
        Souvenirs,
        Shop,
        Sailing,
        Market,
        Dragon,
        Guardians,
        Buildings,
        Drakkar
    };

    static constexpr const char* META_FUE_PREFAB_RESOURCES_PATH = "FUE/FUECanvas_Meta";
    static constexpr const char* CORE_FUE_PREFAB_RESOURCES_PATH = "FUE/FUECanvas_Core";
    static constexpr const char* CORE_FUE_LEVEL_LIST_PATH = "FUEData/FUECoreLevelsList";
    static constexpr const char* FUE_SAVES_FOLDER = "FUEData";

    static constexpr const char* PATH_TO_JOURNAL_BTN = "UIGameController/Bottom/Journal";
    static constexpr const char* PATH_TO_JOURNAL_CLOSE_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Close";
    static constexpr const char* PATH_TO_TASKS_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/ButtonsTabs/Button_Tasks";
    static constexpr const char* PATH_TO_ENHANCEMENT_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/ButtonsTabs/Button_Enhancement";
    static constexpr const char* PATH_TO_SOUVENIRS_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/ButtonsTabs/Button_Souvenirs";
    static constexpr const char* PATH_TO_SHOP_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/ButtonsTabs/Button_Shop";
    static constexpr const char* PATH_TO_SAILING_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/EnchancementTab/ButtonsSubtabs/"
        "Button_Sailing";
    static constexpr const char* PATH_TO_MARKET_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/EnchancementTab/ButtonsSubtabs/"
        "Button_Markets";
    // The journal has no dragon training or guardians subtab: these name buttons that do not exist, so their
    // commands open the Enhancement tab and log the missing button.
    static constexpr const char* PATH_TO_DRAGON_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/EnchancementTab/ButtonsSubtabs/"
        "Button_DragonTraining";
    static constexpr const char* PATH_TO_GUARDIANS_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/EnchancementTab/ButtonsSubtabs/"
        "Button_Guardians";
    static constexpr const char* PATH_TO_BUILDINGS_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/ShopTab/Subtabs/Buildings-Btn";
    static constexpr const char* PATH_TO_DRAKKAR_BTN =
        "UIGameController/Popups/UIQuestJournalWindow/base/Tabs/ShopTab/Subtabs/Drakkar-Btn";

    // The menu tree offered to tutorial authors; the last part of each entry is a `MenuElements` name.
    static constexpr std::array<std::string_view, 11> MENU_ELEMENTS = {"Journal",
                                                                       "Journal/Tasks",
                                                                       "Journal/Enhancement",
                                                                       "Journal/Enhancement/Sailing",
                                                                       "Journal/Enhancement/Market",
                                                                       "Journal/Enhancement/Dragon",
                                                                       "Journal/Enhancement/Guardians",
                                                                       "Journal/Souvenirs",
                                                                       "Journal/Shop",
                                                                       "Journal/Shop/Buildings",
                                                                       "Journal/Shop/Drakkar"};

    // The member of that name (whole, in its letter case); none for any other text.
    template <class E>
    static std::optional<E> FromName(std::string_view name) {
        const std::span<const std::string_view> names = Names<E>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
    // The member's name.
    template <class E>
    static constexpr std::string_view NameOf(E member) {
        return Names<E>()[static_cast<std::size_t>(member)];
    }
    // The member of that value; none outside the enumeration.
    template <class E>
    static std::optional<E> FromValue(unsigned long long value) {
        if (value >= Names<E>().size()) return std::nullopt;
        return static_cast<E>(value);
    }
    // A member by its name or by its value in decimal digits; none for anything else.
    template <class E>
    static std::optional<E> FromText(std::string_view text) {
        if (const std::optional<E> member = FromName<E>(text)) return member;
        unsigned long long value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc{} || stop != end) return std::nullopt;
        return FromValue<E>(value);
    }

private:
    static constexpr std::string_view kStepTypes[] = {"UI", "UICommand", "MetaScene", "BubbleScene"};
    static constexpr std::string_view kEndConditions[] = {"ClickOnTarget", "ClickAnywhere", "Wait",
                                                          "Press",         "Click",         "Other"};
    static constexpr std::string_view kMenuElements[] = {"Journal",   "Tasks",     "Enhancement", "Souvenirs",
                                                         "Shop",      "Sailing",   "Market",      "Dragon",
                                                         "Guardians", "Buildings", "Drakkar"};

    template <class E>
    static constexpr std::span<const std::string_view> Names() {
        if constexpr (std::is_same_v<E, FUEStepType>)
            return kStepTypes;
        else if constexpr (std::is_same_v<E, FUEStepEndConditionType>)
            return kEndConditions;
        else
            return kMenuElements;
    }
};

}  // namespace FUE
