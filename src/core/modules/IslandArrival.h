#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the player reached the island: the start screen's first arrival or back behind the loading curtain.
enum class IslandArrivalKind { FirstStart, BackOnIsland };

// One arrival on the island and its checks. Each module adds its own named checks
// (GameModule::OnIslandArrived); the screen the player arrives through runs them in the order of its list,
// each after its delay.
class IslandArrival {
public:
    using Check = std::function<void(IslandArrival&)>;
    // Runs a step after some seconds on a routine of the arriving screen.
    using Later = std::function<void(double seconds, std::function<void()> step)>;

    struct Step {
        std::string_view name;
        double delay = 0;  // seconds after the arrival; 0 runs the check at once
    };

    IslandArrival(IslandArrivalKind kind, Later later) : kind_(kind), later_(std::move(later)) {}

    IslandArrivalKind Kind() const { return kind_; }
    bool IsFirstStart() const { return kind_ == IslandArrivalKind::FirstStart; }
    // Whether the scene last left is the level, as the scene loader tells it now (a check that waits asks
    // when it runs).
    bool IsBackFromLevel() const;
    // Runs `step` after `seconds` on the arriving screen's routine (once that screen is gone, never).
    void After(double seconds, std::function<void()> step) const { later_(seconds, std::move(step)); }

    // Adds a check under its name; a second check of the same name is an error and left out.
    void Add(std::string_view name, Check check);
    // Adds the checks of every installed module.
    void AddModuleChecks();
    // Runs the checks that `order` names, in its order; a name without a check (its module is not installed)
    // is skipped, and so is a check this kind of arrival does not name.
    void Run(std::span<const Step> order);
    // The names of the added checks.
    std::vector<std::string> Names() const;

private:
    IslandArrivalKind kind_;
    Later later_;
    std::map<std::string, Check, std::less<>> checks_;
};
