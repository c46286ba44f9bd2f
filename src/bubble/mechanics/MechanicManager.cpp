#include "bubble/mechanics/MechanicManager.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "engine/Random.h"

namespace Bubble {

using Mechanics::Base::IColorizable;
using Mechanics::Base::IRandomizable;
using Mechanics::Base::IRelocatable;

namespace {

bool Gone(const MechanicPtr& layer) {
    return !layer || !layer->Logic();
}

void Remove(std::vector<MechanicPtr>& list, const Mechanic& layer) {
    std::erase_if(list, [&layer](const MechanicPtr& m) { return m.get() == &layer; });
}

}  // namespace

MechanicManager::MechanicManager(FieldController& field)
    : FC(&field), NonAllowedBlockerTypesList{MechType::LightMagicalBubble, MechType::HorizontalLineBlast,
                                             MechType::VerticalLineBlast,  MechType::StoneBubble,
                                             MechType::FogBubble,          MechType::MagicSpears,
                                             MechType::MagicAxes,          MechType::FlowerBubble,
                                             MechType::BombBubble,         MechType::ShinyShield} {}

void MechanicManager::Reset() {
    _randomizableDict.clear();
    _colorizableList.clear();
    relocatableList.clear();
    _mechanicsPriorities.clear();
}

void MechanicManager::SortMechanic(Mechanic* layer) {
    if (!layer) return;
    const MechanicPtr shared = layer->shared_from_this();
    if (layer->LogicAs<IColorizable>()) _colorizableList.push_back(shared);
    if (layer->LogicAs<IRandomizable>()) AddRandomizableMech(shared);
    if (layer->LogicAs<IRelocatable>()) relocatableList.push_back(shared);
}

void MechanicManager::AddRandomizableMech(const MechanicPtr& layer) {
    const auto kind = std::find_if(_randomizableDict.begin(), _randomizableDict.end(),
                                   [&](const auto& entry) { return entry.first == layer->MechanicId(); });
    if (kind == _randomizableDict.end())
        _randomizableDict.push_back({layer->MechanicId(), {layer}});
    else
        kind->second.push_back(layer);
}

void MechanicManager::DestroyMech(Mechanic& layer) {
    if (layer.LogicAs<IColorizable>()) Remove(_colorizableList, layer);
    if (layer.LogicAs<IRelocatable>()) Remove(relocatableList, layer);
    layer.DestroyImmidiate();
}

void MechanicManager::AddPriority(const std::string& logicClass, const PriorityTable& table) {
    if (table.empty() || Priorities(logicClass)) return;
    const bool anyWeight =
        std::any_of(table.begin(), table.end(), [](const auto& e) { return e.second != 0; });
    if (anyWeight)
        _mechanicsPriorities.push_back({logicClass, table});
    else
        _mechanicsPriorities.push_back({logicClass, {{table.front().first, 100}}});
}

const PriorityTable* MechanicManager::Priorities(const std::string& logicClass) const {
    for (const auto& [name, table] : _mechanicsPriorities)
        if (name == logicClass) return &table;
    return nullptr;
}

std::string MechanicManager::GetMechanicPriority(const std::string& logicClass) {
    const int draw = Engine::Random::Range(0, 100);
    const PriorityTable* table = Priorities(logicClass);
    if (!table) {
        _mechanicsPriorities.push_back({logicClass, {{"random", 100}}});
        table = &_mechanicsPriorities.back().second;
    }
    int total = 0;
    for (const auto& [key, weight] : *table) {
        total += weight;
        if (total >= draw) return key;
    }
    return "";
}

void MechanicManager::InitRandomMechanics() {
    const auto kinds = std::exchange(_randomizableDict, {});
    for (const auto& [kind, layers] : kinds) {
        std::vector<std::pair<int, std::vector<MechanicPtr>>> groups;
        for (const MechanicPtr& layer : layers) {
            auto* candidate = layer->LogicAs<IRandomizable>();
            if (!candidate) continue;  // replaced or destroyed since it was filed
            const int number = candidate->Number();
            auto group =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == number; });
            if (group == groups.end())
                groups.push_back({number, {layer}});
            else
                group->second.push_back(layer);
        }
        for (const auto& [number, group] : groups) {
            const int kept = group.size() == 1 ? 0 : Engine::Random::Range(0, static_cast<int>(group.size()));
            for (int i = 0; i < static_cast<int>(group.size()); ++i) {
                const MechanicPtr& layer = group[i];
                auto* candidate = layer->LogicAs<IRandomizable>();
                if (i == kept) {
                    candidate->ApplyMechanic();
                    continue;
                }
                const MechanicPtr replacement = candidate->DefaultMechanic();
                if (FieldItem* item = layer->Item(); item && replacement)
                    item->ChangeMechanic(layer.get(), replacement);
            }
        }
    }
}

void MechanicManager::InitColorizable() {
    std::erase_if(_colorizableList, Gone);
    // Colouring may file new layers; the list is walked as it stood.
    const auto layers = std::exchange(_colorizableList, {});
    for (const MechanicPtr& layer : layers) {
        auto* colorizable = layer->LogicAs<IColorizable>();
        if (!colorizable) continue;
        const MechType kind = layer->MechanicId();
        if ((kind == MechType::Turtles || kind == MechType::CapturedSpirits) && colorizable->Color() != 0)
            colorizable->SetColor(colorizable->Color());
        else
            colorizable->SetColor();
    }
}

void MechanicManager::CheckForEmpty() {
    std::vector<MechanicPtr> lonely;
    for (const MechanicPtr& layer : relocatableList) {
        if (Gone(layer) || layer->MechanicId() == MechType::WingedBubbles) continue;
        const FieldItem* item = layer->Item();
        if (item && FC->GetItemsUnitRadius(*item).empty()) lonely.push_back(layer);
    }
    for (const MechanicPtr& layer : lonely)
        if (auto* relocatable = layer->LogicAs<IRelocatable>()) relocatable->Relocate();
}

}  // namespace Bubble
