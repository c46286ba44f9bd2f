#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A goal row: the goal kind's icon and its counter.
class UICollectTaskInfo : public Engine::Component {
public:
    // A row like the model's under the container (its icons, an icon and a counter) with the icon of goal
    // kind `id`; none without a model.
    static UICollectTaskInfo* AddRow(const Engine::GameObject* model, Engine::GameObject* container, int id);
    // The running goal's count and need for a row of goal kind `id`; none for another kind or without a goal.
    static std::optional<std::pair<int, int>> GoalCount(int id);
    // Every row under the container goes.
    static void ClearRows(Engine::GameObject* container);

    // Count alone.
    void SetData(int count);
    // Need - count while there is a need, else count.
    void SetData(int count, int need);
    // The count alone; the task text is not shown.
    void SetData(const std::string& task, int count);
    // "count/need".
    void SetData(const std::string& task, int count, int need);
    void RefreshData();
    // The icon of that goal kind with the counter shown; an id without a sprite changes nothing.
    void SetIcon(int id);

    int Id = 0;
    int Need = 0;
    int Count = 0;
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Ref<Engine::UI::Text> Counter;
    // Icons by goal kind: DestroyAllBubbles, Turtles, Kite, Bandit.
    std::vector<std::string> Sprites;
    bool _onlyCount = false;

private:
    void ShowCounter(const std::string& text);
};
