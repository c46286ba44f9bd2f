#pragma once

#include <string>
#include <vector>

namespace Engine {
class XmlElement;
}

// An unlock rule read from one XML element.
class UnlockConditionBase {
public:
    virtual ~UnlockConditionBase() = default;

    virtual bool IsFullfilled() const = 0;
    // Reads the element's attributes; an attribute that is absent where required or not a number is logged
    // and gives false, the record keeping its defaults.
    bool ReadXml(const Engine::XmlElement& element);

protected:
    // Reads into the record; throws std::runtime_error naming what is wrong.
    virtual void Read(const Engine::XmlElement& element) = 0;
};

class UnlockChallengeCompleted : public UnlockConditionBase {
public:
    bool IsFullfilled() const override { return false; }
    std::string _challengeId;

protected:
    void Read(const Engine::XmlElement& element) override;
};

// The current chapter's location index has reached _locationIndex.
class UnlockConditionLocationUnlocked : public UnlockConditionBase {
public:
    bool IsFullfilled() const override;
    int _locationIndex = 0;

protected:
    void Read(const Engine::XmlElement& element) override;
};

// The player's bubble level has reached match3LevelIndex.
class UnlockConditionMatch3LevelCompleted : public UnlockConditionBase {
public:
    bool IsFullfilled() const override;
    int match3LevelIndex = 0;

protected:
    void Read(const Engine::XmlElement& element) override;
};

// Every listed quest exists and is Complete.
class UnlockConditionQuestCompleted : public UnlockConditionBase {
public:
    bool IsFullfilled() const override;
    std::vector<std::string> _questsNames;

protected:
    void Read(const Engine::XmlElement& element) override;
};

class UnlockQuestCondition : public UnlockConditionBase {
public:
    bool IsFullfilled() const override { return true; }
    std::string _elementId;

protected:
    void Read(const Engine::XmlElement& element) override;
};
