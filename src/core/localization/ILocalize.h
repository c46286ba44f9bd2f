#pragma once

// Implemented by scene components that show localized texts; called after every language switch on the
// components of active objects.
class ILocalize {
public:
    virtual ~ILocalize() = default;
    virtual void OnLanguageSwitch() = 0;
};
