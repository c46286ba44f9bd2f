#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/BanditData.h"
#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"

class FieldController;
class FieldItem;

// One bandit (boss): a group of cells drawn as one figure over them. It holds up what hangs on it, takes
// another colour after each move in which it is seen, and is beaten once at most one of its cells is left:
// the 30 cells around it are blasted and it flies away.
class Bandit : public std::enable_shared_from_this<Bandit> {
public:
    static constexpr const char* kPrefabName = "MechPrefabs/Bandit";
    // The picture's parts that show the bandit in its colour, and the child holding the animated figure.
    static constexpr int kParts = 7;
    static constexpr int kFigureChild = 7;
    // positions[kCentre] is the centre cell.
    static constexpr int kCentre = 3;
    static constexpr int kCellsNeeded = kCentre + 1;
    // The ring blasted at the defeat, {row offset, line offset} from the centre, for an odd and an even
    // centre line: three lines up and down, without the centre and its six neighbours.
    using Pattern = std::array<std::pair<int, int>, 30>;
    static const Pattern _pattern;
    static const Pattern _pattern_even;

    Bandit(FieldController& field, const BanditData& data);

    void AddBanditPart(const BanditData& data) { positions.push_back(data.pos); }
    // Every cell takes the bandit's colour (until it is beaten), and a cell about to fall holds what is
    // connected to it, as the ceiling does.
    void UpdateBandit();
    // The picture (when its template exists), the colour (a random allowed one for colour 0), the parts'
    // sprites, and the cells and the ring bound.
    void Instantiate();
    void SetPosition();
    void OnItemDestroyed(FieldItem* fi);
    void DestroyBandit();
    // Once per move: the colour and the parts' sprites.
    void UpdateColor(int newColor);
    // Whether the cell is one of the bandit's standing cells.
    bool Holds(const FieldItem& cell) const;
    static std::string SpriteName(int color, int part);

    // Raised once, at the defeat.
    Engine::Event<Bandit*> OnBanditDestroyed;
    int id = 0;
    int type = 0;
    int color = 0;
    std::vector<ItemPosition> positions;
    std::vector<FieldItemRef> itemsList;
    Engine::Ref<Engine::GameObject> _graphics;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sequence;
    Engine::Ref<Engine::SkeletonAnimation> anim;
    bool isColorUpdated = false;
    bool isBanditDestroyed = false;
    std::vector<FieldItemRef> explodeList;

private:
    void LoadSprites();
    FieldController* FC;
    std::map<const FieldItem*, Engine::Subscription> subscriptions_;
};
