#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/IShootable.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/level/CallRecord.h"
#include "core/model/BoosterType.h"

class FieldController;

// A level booster: its aim pattern on the field and its activation at a cell.
class IBooster {
public:
    virtual ~IBooster() = default;
    virtual void ShowPattern(bool show) = 0;
    // Shows the pattern at the cell; the cells it covers.
    virtual std::vector<ItemPosition> UpdatePattern(int line, int row) = 0;
    virtual void Activate(int line, int row) = 0;
};

// A booster until the level run brings the boosters' own effects: it records what the gun asks of it.
class RecordedBooster : public IBooster, public IShootable {
public:
    explicit RecordedBooster(BoosterType type) : type_(type) {}
    void ShowPattern(bool show) override { calls.Record(show ? "ShowPattern true" : "ShowPattern false"); }
    std::vector<ItemPosition> UpdatePattern(int line, int row) override;
    void Activate(int line, int row) override;
    bool isBooster() const override { return true; }
    std::string UISpriteName() const override { return ToString(type_); }
    int CurrentColor() const override { return -1; }

    CallRecord<> calls;

private:
    BoosterType type_;
};

// The level's booster factory, made anew on every level start and retry.
class BoostersController {
public:
    explicit BoostersController(FieldController& field) : FC(&field) {}
    std::shared_ptr<RecordedBooster> InitBooster(BoosterType type) const {
        return std::make_shared<RecordedBooster>(type);
    }

    FieldController* FC;
};
