/*
 * Binds a bandit to its field cells, keeps them in its colour and turns their loss into its
 * defeat. Instantiate settles the colour and builds the picture, then SetPosition collects the
 * cells, paints them, subscribes to their destruction and gathers the cells to blast. Each
 * destroyed cell comes back through OnItemDestroyed, which shrinks itemsList until DestroyBandit
 * is due. UpdateColor changes the colour and the picture, but the cells show it only after the
 * next UpdateBandit.
 */
#include "bubble/level/Bandit.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace {

void PlaySound(const char* name) {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PlaySound(name, 2);
}

void RemoveGone(std::vector<FieldItemRef>& cells) {
    std::erase_if(cells, [](const FieldItemRef& cell) { return !cell; });
}

}  // namespace

// The two tables differ only where the line offset is odd: there the even table's rows are one
// less. At line offset -3 an odd centre takes rows -1 to 2 and an even one -2 to 1; at -2 both
// take -2 to 2.
const Bandit::Pattern Bandit::_pattern{
    {{-1, -3}, {0, -3}, {1, -3}, {2, -3}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, -1},
     {-1, -1}, {2, -1}, {3, -1}, {-3, 0}, {-2, 0},  {2, 0},   {3, 0},  {-2, 1}, {-1, 1}, {2, 1},
     {3, 1},   {-2, 2}, {-1, 2}, {0, 2},  {1, 2},   {2, 2},   {-1, 3}, {0, 3},  {1, 3},  {2, 3}}};
const Bandit::Pattern Bandit::_pattern_even{
    {{-2, -3}, {-1, -3}, {0, -3}, {1, -3}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-3, -1},
     {-2, -1}, {1, -1},  {2, -1}, {-3, 0}, {-2, 0},  {2, 0},   {3, 0},  {-3, 1}, {-2, 1}, {1, 1},
     {2, 1},   {-2, 2},  {-1, 2}, {0, 2},  {1, 2},   {2, 2},   {-2, 3}, {-1, 3}, {0, 3},  {1, 3}}};

// Takes the first cell only; AddBanditPart appends the rest. Their order counts, since the fourth
// one becomes the centre.
Bandit::Bandit(FieldController& field, const BanditData& data)
    : id(data.id), type(data.type), color(data.color), FC(&field) {
    positions.push_back(data.pos);
}

std::string Bandit::SpriteName(int bandColor, int part) {
    return "BanditSequence/bandit_" + std::to_string(bandColor) + "_" + std::to_string(part);
}

bool Bandit::Holds(const FieldItem& cell) const {
    return std::any_of(itemsList.begin(), itemsList.end(),
                       [&cell](const FieldItemRef& item) { return item.Get() == &cell; });
}

void Bandit::UpdateBandit() {
    if (!isBanditDestroyed)
        for (const FieldItemRef& ref : itemsList)
            if (FieldItem* cell = ref.Get(); cell && cell->CurrentMech())
                if (auto* colorizable = cell->CurrentMech()->LogicAs<Bubble::Mechanics::Base::IColorizable>())
                    colorizable->Color(color);
    // Runs after the defeat too. The reference supplies only the place: the cell tested is the one
    // the field has at that line and row now.
    for (const FieldItemRef& ref : itemsList) {
        const FieldItem* cell = ref.Get();
        if (!cell) continue;
        FieldItem* standing = FC->GetItemByIds(cell->line, cell->row);
        if (standing && standing->waitForDestroy) FC->HoldConnected(*standing);
    }
}

// The index in sequence doubles as the part number in the sprite name, so the renderers' order
// matters. Without a picture sequence is empty and nothing happens.
void Bandit::LoadSprites() {
    for (int i = 0; i < kParts && i < static_cast<int>(sequence.size()); ++i)
        if (sequence[i]) sequence[i]->SetSprite(SpriteName(color, i));
}

// Needs at least four positions, because SetPosition reads the centre at index 3. The colour is
// settled first, as the sprites and the painted cells both use it; with no allowed colours it
// stays 0.
void Bandit::Instantiate() {
    if (color == 0) {
        const std::vector<int>& allowed = FC->LevelSettings.allowedColors;
        if (!allowed.empty()) color = allowed[Engine::Random::Range(0, static_cast<int>(allowed.size()))];
    }
    if (Engine::Templates::Has(kPrefabName)) {
        Engine::GameObject* picture = Engine::Instantiate(kPrefabName, &FC->TR(), false);
        picture->SetName("Bandit");
        _graphics = picture;
        for (auto* renderer : picture->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            sequence.emplace_back(renderer);
        LoadSprites();
        Engine::Transform& tr = picture->transform();
        if (tr.childCount() > kFigureChild)
            anim = tr.GetChild(kFigureChild)
                       ->gameObject()
                       .GetComponentInChildren<Engine::SkeletonAnimation>(true);
    } else {
        // Without its picture the bandit still stands on its cells, so that it can be beaten.
        Engine::Debug::LogError("[x] BanditController >> bandit " + std::to_string(id) + " has no template " +
                                kPrefabName + "; it stands without a picture");
    }
    SetPosition();
}

void Bandit::SetPosition() {
    const ItemPosition centre = positions[kCentre];
    if (_graphics) {
        const Engine::Vector2 world = FC->GetWorldPos(centre.line, centre.row);
        _graphics->transform().SetPosition({world.x, world.y, _graphics->transform().position().z});
    }
    itemsList.clear();
    std::vector<std::shared_ptr<Bubble::Mechanics::Base::Mechanic>> layers;
    // The handlers hold the bandit weakly, so a cell's subscription neither keeps it alive nor
    // calls into it once it is gone. This needs a shared_ptr to own the bandit already.
    const std::weak_ptr<Bandit> self = weak_from_this();
    for (const ItemPosition& pos : positions) {
        FieldItem* cell = FC->GetItemByIds(pos.line, pos.row);
        if (!cell) continue;
        itemsList.emplace_back(cell->shared_from_this());
        if (Bubble::Mechanics::Base::Mechanic* top = cell->CurrentMech()) {
            if (auto* colorizable = top->LogicAs<Bubble::Mechanics::Base::IColorizable>())
                colorizable->Color(color);
            if (top->LogicAs<Bubble::Mechanics::Logic::BanditBubbles>())
                layers.push_back(top->shared_from_this());
        }
        subscriptions_[cell] = cell->OnItemDestroyed.Subscribe([self](FieldItem* destroyed) {
            if (const auto bandit = self.lock()) bandit->OnItemDestroyed(destroyed);
        });
    }
    // A second pass, because each bubble gets the whole list, itself included, and that is
    // complete only after the loop above.
    for (const auto& layer : layers)
        if (auto* bubble = layer->LogicAs<Bubble::Mechanics::Logic::BanditBubbles>())
            bubble->bubblesInBandit.assign(layers.begin(), layers.end());
    explodeList.clear();
    if (FieldItem* middle = FC->GetItemByIds(centre.line, centre.row))
        explodeList.emplace_back(middle->shared_from_this());
    for (const auto& [row, line] : centre.line % 2 != 0 ? _pattern : _pattern_even)
        if (FieldItem* cell = FC->GetItemByIds(centre.line + line, centre.row + row))
            explodeList.emplace_back(cell->shared_from_this());
}

// The first call wins: later ones are ignored until the controller clears isColorUpdated.
void Bandit::UpdateColor(int newColor) {
    if (isColorUpdated) return;
    color = newColor;
    LoadSprites();
    isColorUpdated = true;
}

// With seven cells, the sixth loss leaves one and brings the defeat. Once beaten, the bandit only
// prunes its lists here, so cells lost to its own blast cannot start a second defeat.
void Bandit::OnItemDestroyed(FieldItem* fi) {
    RemoveGone(itemsList);
    RemoveGone(explodeList);
    if (!fi || isBanditDestroyed) return;
    if (const auto it = subscriptions_.find(fi); it != subscriptions_.end()) {
        fi->OnItemDestroyed.Unsubscribe(it->second);
        subscriptions_.erase(it);
    }
    // The cell may still exist while its event runs, so RemoveGone can have kept it; it is taken
    // out by address before the count.
    std::erase_if(itemsList, [fi](const FieldItemRef& cell) { return cell.Get() == fi; });
    if (itemsList.size() <= 1) DestroyBandit();
}

void Bandit::DestroyBandit() {
    if (isBanditDestroyed) return;
    // Marked first: the blast below takes the bandit's own last cell too.
    isBanditDestroyed = true;
    RemoveGone(explodeList);
    // Walks a copy, since a cell destroyed by the blast can re-enter OnItemDestroyed, which erases
    // from explodeList.
    const std::vector<FieldItemRef> ring = explodeList;
    for (const FieldItemRef& ref : ring) {
        FieldItem* cell = ref.Get();
        if (!cell || !cell->CurrentMech()) continue;
        Bubble::Mechanics::Logic::BlastContext blast(*FC, *cell);
        blast.Ask(cell->Mechanics().front(), &Bubble::Mechanics::Logic::MechanicBase::OnBanditBlast);
    }
    positions.clear();
    // The controller drops the bandit from banditsOnField during this call; its entry in the
    // bandits map still owns the object for the lines below.
    OnBanditDestroyed.Raise(this);
    PlaySound("Chicken");
    if (anim) {
        anim->animationState().SetAnimation(0, "fly_away", false);
        // The figure flies off on its own; the picture goes.
        anim->transform().SetParent(FC->TR().parent(), true);
    }
    if (_graphics) Engine::Destroy(*_graphics);
}
