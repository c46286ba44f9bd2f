#pragma once

#include <map>
#include <string>

namespace Engine::UI {

// The float properties a graphic's material hands to its drawing, by name.
class Material {
public:
    // The named float; 0 when it was never set.
    float GetFloat(const std::string& name) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Engine::UI
