#include "bubble/level/UICollectTaskInfo.h"

#include "engine/GameObject.h"

void UICollectTaskInfo::ShowCounter(const std::string& text) {
    if (Counter) Counter->SetText(text);
}

void UICollectTaskInfo::SetData(int count) {
    Count = count;
    ShowCounter(std::to_string(count));
}

void UICollectTaskInfo::SetData(int count, int need) {
    Need = need;
    Count = count;
    ShowCounter(std::to_string(need > 0 ? need - count : count));
}

void UICollectTaskInfo::SetData(const std::string&, int count) {
    Count = count;
    ShowCounter(std::to_string(count));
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
    if (id < 0 || id >= static_cast<int>(Sprites.size())) return;
    if (Counter) Counter->gameObject().SetActive(true);
    if (Icon) {
        Icon->gameObject().SetActive(true);
        Icon->SetSprite(Sprites[static_cast<std::size_t>(id)]);
    }
    Id = id;
}
