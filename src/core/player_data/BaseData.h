#pragma once

// Base of a save block. Update copies live state into the block before a write; Apply copies the block back
// into live state. Both do nothing unless a block overrides them.
class BaseData {
public:
    BaseData() = default;
    virtual ~BaseData() = default;
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;

    virtual void Update() {}
    virtual void Apply() {}
};

// A block that no save contains.
class AreaData : public BaseData {};
