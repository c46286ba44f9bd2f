#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

// The characters' object templates: "Characters/<name>.prefab" of bundle "characters", through the bundle
// loader's asset cache. None when the bundle is not loaded or holds no such template.
class CharacterTemplates {
public:
    using Source = std::function<std::shared_ptr<const Engine::Prefab>(const std::string& name)>;

    static std::shared_ptr<const Engine::Prefab> Get(const std::string& name);
    // Templates of another origin (tests and benchmarks); an empty source puts the loader back.
    static void SetSource(Source source);

private:
    static Source& Custom();
};
