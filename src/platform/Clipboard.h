#pragma once

#include <string>

namespace Platform {

// The system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

// Desktop stand-in: keeps the text in memory.
class DesktopClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace Platform
