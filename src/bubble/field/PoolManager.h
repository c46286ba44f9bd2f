#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class ParticleSystem;
class Animation;
}  // namespace Engine

namespace Bubble {

// The level's one-shot effects; a value's name is its pool key and template name.
enum class EffectsEnum {
    BubbleDestroy = 0,
    StoneCrush = 1,
    LightMagicalBubble_Destroy = 2,
    HorizontalLineBlast_Destroy = 3,
    NorvanesPower_Destroy = 4,
    VerticalLineBlast_Destroy = 5,
    WindFlow_explosion = 6,
    Dragons_Breath_explosion = 7,
    Ice_explosion = 8,
    Fog = 9,
    PlusMoves_1_Destroy = 10,
    PlusMoves_2_Destroy = 11,
    PlusMoves_3_Destroy = 12,
    PlusMoves_4_Destroy = 13,
    PlusMoves_5_Destroy = 14,
    Chest_Destroy = 15,
    Soap_Bubble_Destroy = 16,
    Rope_Destroy = 17,
    DuplicateBubble_destroy = 18,
    MagicSpear_Destroy = 19,
    Orb_appear = 20,
    potion_explosion = 21,
    SpinyBubbleExplosion = 22,
    NormalizerDestr = 23,
    GiftBubbleDestr = 24,
    JellyfishBubble_1Destr = 25,
    JellyfishBubble_2Destr = 26,
    JellyfishBubble_3Destr = 27,
    JellyfishBubble_4Destr = 28,
    JellyfishBubble_5Destr = 29,
    MagicAxesDestr = 30,
    Jellyfish_swirl = 31,
    Lightning_blast_explosion = 32,
    BubbleDestroyKite = 33,
    Vine_destraction = 34,
    Bomb_explosion = 35,
    Vorttex_Destr = 36,
    Flower_Destruction = 37,
};

std::string_view ToString(EffectsEnum effect);

class PoolManager;

// The component of an effect template and of each pooled copy.
class PoolableObject : public Engine::Component {
public:
    // Binds a fresh copy to its pool: hidden, under the pool's object, named by its template.
    void Init(PoolManager& PM);
    void SetPosition(Engine::Vector3 position, float angle);
    void Activate();
    void Deactivate();

    bool isActivated = false;
    std::string prefabName;
    // Seconds an effect with a frame animation but no particles stays visible.
    float timeToDeactivate = 0;

private:
    Engine::Routine WaitForDeActivate();

    Engine::Ref<PoolManager> _PM;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::Animation> anim;
    Engine::RoutineHandle waitFoeDeactivate;
};

// The level scene's effect pool: plays named effects from idle copies, growing when every copy plays, and
// hands out the flying graphics of the turtles, spirits, whirls and energy.
class PoolManager : public Engine::Component {
public:
    // The cached pool, or the one found in the loaded scenes.
    static PoolManager* Instance();

    // Plays the effect at a world position turned by angle degrees; an effect without a pool is ignored.
    void Activate(EffectsEnum name, Engine::Vector3 position, float angle);
    // A finished copy comes back to its idle list; a name without a pool keeps nothing.
    void DeActivate(const std::string& name, PoolableObject& effect);

    // The flying turtle of that colour (0 to 5) under `parent`, last among its siblings; none for a colour
    // without a template.
    Engine::GameObject* GetTurtle(int color, Engine::Vector3 position);
    Engine::GameObject* GetTurtleEffect();
    Engine::GameObject* GetTurtleBubbles();
    Engine::GameObject* GetFlyEnergy();
    Engine::GameObject* GetSpiritArrow(Engine::Vector3 position);
    Engine::GameObject* GetWhirlArrow(Engine::Vector3 position);
    void ReturnToPoolTurtleDestroy(Engine::GameObject* turtle);
    void ReturnToPoolSpiritArrow(Engine::GameObject* arrow);
    void ReturnToPoolWhirlArrow(Engine::GameObject* arrow);

    // Idle copies of an effect (for the level's checks).
    const std::vector<Engine::Ref<PoolableObject>>* IdleCopies(EffectsEnum name) const;

    Engine::Ref<Engine::GameObject> parent;
    // Effect templates, each carrying a PoolableObject whose prefabName is the template's name.
    std::vector<std::string> prefabs;
    int maxCount = 1;
    std::vector<std::string> spiritArrows;
    std::vector<std::string> whirlArrows;
    // One per colour 0 to 5, named "Turtles_" + colour + "_Flying".
    std::vector<std::string> turtlesDestroy;
    std::string turtleEffectOpen;
    std::string turtleBubbles;
    std::string flyEnergy;

protected:
    void Awake() override;

private:
    PoolableObject* MakeCopy(const std::string& name);
    Engine::GameObject* Make(const std::string& templateName, Engine::Vector3 position);

    static inline Engine::Ref<PoolManager> _instance;
    std::map<std::string, std::vector<Engine::Ref<PoolableObject>>, std::less<>> objectsInPool;
};

}  // namespace Bubble
