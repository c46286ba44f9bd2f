#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A goal row: the goal kind's icon and its counter.
class UICollectTaskInfo : public Engine::Component {
public:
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
