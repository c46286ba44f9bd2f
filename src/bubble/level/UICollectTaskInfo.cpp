/*
 * Fills and manages goal rows, each an icon with a counter. AddRow builds a row from a model's
 * sprite list, and the SetData overloads store the numbers and write the counter text. RefreshData
 * writes that text again from the stored numbers, with _onlyCount choosing between the plain count
 * and the remainder.
 */
#include "bubble/level/UICollectTaskInfo.h"

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

void UICollectTaskInfo::ShowCounter(const std::string& text) {
    if (Counter) Counter->SetText(text);
}

void UICollectTaskInfo::SetData(int count) {
    Count = count;
    ShowCounter(std::to_string(count));
}

// With need 5 and count 2 the counter reads "3"; with need 0 and count 12 it reads "12", for goals
// that only count down what is left.
void UICollectTaskInfo::SetData(int count, int need) {
    Need = need;
    Count = count;
    ShowCounter(std::to_string(need > 0 ? need - count : count));
}

void UICollectTaskInfo::SetData(const std::string&, int count) {
    Count = count;
    ShowCounter(std::to_string(count));
    // Remembered for RefreshData, which would otherwise subtract the count from Need.
    _onlyCount = true;
}

void UICollectTaskInfo::SetData(const std::string&, int count, int need) {
    Need = need;
    Count = count;
    ShowCounter(std::to_string(count) + "/" + std::to_string(need));
}

void UICollectTaskInfo::RefreshData() {
    if (_onlyCount)
        SetData(Count);
    else
        SetData(Count, Need);
}

void UICollectTaskInfo::SetIcon(int id) {
    // Returning here also leaves Id and the counter's visibility as they were.
    if (id < 0 || id >= static_cast<int>(Sprites.size())) return;
    if (Counter) Counter->gameObject().SetActive(true);
    if (Icon) {
        Icon->gameObject().SetActive(true);
        Icon->SetSprite(Sprites[static_cast<std::size_t>(id)]);
    }
    Id = id;
}

UICollectTaskInfo* UICollectTaskInfo::AddRow(const Engine::GameObject* model, Engine::GameObject* container,
                                             int id) {
    // The model only lends its sprites; the row's icon and counter are created anew below.
    const UICollectTaskInfo* pattern = model ? model->GetComponent<UICollectTaskInfo>() : nullptr;
    if (!pattern || !container) return nullptr;
    Engine::GameObject* row = Engine::GameObject::Create("Task", &container->transform());
    auto* info = row->AddComponent<UICollectTaskInfo>();
    info->Sprites = pattern->Sprites;
    info->Icon = Engine::GameObject::Create("Icon", &row->transform())->AddComponent<Engine::UI::Image>();
    info->Counter =
        Engine::GameObject::Create("Counter", &row->transform())->AddComponent<Engine::UI::Text>();
    info->SetIcon(id);
    return info;
}

void UICollectTaskInfo::ClearRows(Engine::GameObject* container) {
    if (!container) return;
    // The loop ends only because each child leaves the list at once; a destroy put off to a later
    // moment would keep childCount above zero and hang here.
    Engine::Transform& rows = container->transform();
    while (rows.childCount() > 0) Engine::DestroyImmediate(&rows.GetChild(0)->gameObject());
}

std::optional<std::pair<int, int>> UICollectTaskInfo::GoalCount(int id) {
    const FieldController* field = FieldController::Instance();
    if (id < 0 || id > static_cast<int>(Bubble::Target::TargetType::Bandit) || !field || !field->Target)
        return std::nullopt;
    return field->Target->TaskCount();
}
