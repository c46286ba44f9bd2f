/*
 * Builds a bare offer bank popup by hand for each row of a table, calls UpdateTabs once, and
 * compares which tab buttons are active and which markers the scroll view lists. The popup reads
 * its inputs from the scroll view's page count and the cards in the packs container, so these must
 * be in place before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "store/IAPProduct.h"
#include "store/UIOfferBankPopup.h"
#include "store/UIProduct.h"
#include "store/UIScrollRectBank.h"
#include "support/EngineTest.h"

using OfferBankTabsTest = TestSupport::EngineTest;

// The tab buttons follow the scroll view's pages (a) and the pack cards (b); the active tab markers are the
// shown ones in the order offers (marker 2), packs (marker 1), coins (marker 0).
TEST_F(OfferBankTabsTest, TheTabsFollowThePagesAndThePackCards) {
    // In these rows the packs button needs a pack, the coins button more than one page, and the
    // offers button more than one page besides the packs' page. So 2 pages with 1 pack leave no
    // offers tab, while 3 pages with 1 pack show all three.
    const struct {
        int pages, packs;
        bool offers, packsTab, coins;
        std::vector<int> active;
    } cases[] = {
        {1, 0, false, false, false, {}},   {2, 0, true, false, true, {2, 0}},
        {2, 1, false, true, true, {1, 0}}, {3, 1, true, true, true, {2, 1, 0}},
        {3, 0, true, false, true, {2, 0}}, {1, 2, false, true, false, {1}},
    };
    for (const auto& c : cases) {
        Engine::GameObject* root = Engine::GameObject::Create("Bank");
        auto* bank = root->AddComponent<UIOfferBankPopup>();
        bank->scrollRect =
            Engine::GameObject::Create("Scroll", &root->transform())->AddComponent<UIScrollRectBank>();
        bank->scrollRect->size = c.pages;
        for (int t = 0; t < 3; ++t)
            bank->scrollRect->tabs.emplace_back(
                Engine::GameObject::Create("Tab" + std::to_string(t), &root->transform())
                    ->AddComponent<Engine::UI::Image>());
        Engine::GameObject* packs = Engine::GameObject::Create("Packs", &root->transform());
        bank->packsContainer = packs->AddComponent<UIPacksContainer>();
        bank->packsContainer->elementsRoot = packs;
        // Owns the products the cards refer to. Being declared inside the loop, it is destroyed
        // after the popup is, at the end of the pass.
        std::vector<std::unique_ptr<IAPProduct>> products;
        for (int p = 0; p < c.packs; ++p) {
            products.push_back(std::make_unique<IAPProduct>());
            products.back()->Key = "pack_" + std::to_string(p);
            bank->packsContainer->Add(UnownedProduct(products.back().get()));
        }
        bank->offersTabButton = Engine::GameObject::Create("OffersTab", &root->transform());
        bank->packsTabButton = Engine::GameObject::Create("PacksTab", &root->transform());
        bank->coinsTabButton = Engine::GameObject::Create("CoinsTab", &root->transform());

        bank->UpdateTabs();
        const std::string name = std::to_string(c.pages) + " pages, " + std::to_string(c.packs) + " packs";
        EXPECT_EQ(bank->offersTabButton->activeSelf(), c.offers) << name;
        EXPECT_EQ(bank->packsTabButton->activeSelf(), c.packsTab) << name;
        EXPECT_EQ(bank->coinsTabButton->activeSelf(), c.coins) << name;
        std::vector<int> active;
        // Turns each marker back into its tab number by comparing object identity, keeping the
        // markers' order, which the table checks too.
        for (const auto& marker : bank->scrollRect->activeTabs)
            for (std::size_t t = 0; t < bank->scrollRect->tabs.size(); ++t)
                if (bank->scrollRect->tabs[t].Get() == marker.Get()) active.push_back(static_cast<int>(t));
        EXPECT_EQ(active, c.active) << name;
        Engine::DestroyImmediate(root);
    }
}
