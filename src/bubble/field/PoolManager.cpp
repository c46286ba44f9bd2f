/*
 * Shows short effects from a pool of reusable copies kept per template name, and creates the
 * flying objects anew on request. Awake fills the idle lists; Activate takes a copy off its list,
 * places it and starts it, and the copy's own routine waits for the effect to end, puts it back
 * and hides it. The effect's name is the key throughout, so the name table, the prefab list and
 * the objects' names have to agree. Turtles and arrows bypass the pool and are destroyed when
 * handed back.
 */
#include "bubble/field/PoolManager.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"

namespace Bubble {

namespace {

// Indexed by the value of EffectsEnum, so the order must follow the enum; a new effect also needs
// the array size raised.
constexpr std::array<std::string_view, 38> kEffectNames{
    "BubbleDestroy",
    "StoneCrush",
    "LightMagicalBubble_Destroy",
    "HorizontalLineBlast_Destroy",
    "NorvanesPower_Destroy",
    "VerticalLineBlast_Destroy",
    "WindFlow_explosion",
    "Dragons_Breath_explosion",
    "Ice_explosion",
    "Fog",
    "PlusMoves_1_Destroy",
    "PlusMoves_2_Destroy",
    "PlusMoves_3_Destroy",
    "PlusMoves_4_Destroy",
    "PlusMoves_5_Destroy",
    "Chest_Destroy",
    "Soap_Bubble_Destroy",
    "Rope_Destroy",
    "DuplicateBubble_destroy",
    "MagicSpear_Destroy",
    "Orb_appear",
    "potion_explosion",
    "SpinyBubbleExplosion",
    "NormalizerDestr",
    "GiftBubbleDestr",
    "JellyfishBubble_1Destr",
    "JellyfishBubble_2Destr",
    "JellyfishBubble_3Destr",
    "JellyfishBubble_4Destr",
    "JellyfishBubble_5Destr",
    "MagicAxesDestr",
    "Jellyfish_swirl",
    "Lightning_blast_explosion",
    "BubbleDestroyKite",
    "Vine_destraction",
    "Bomb_explosion",
    "Vorttex_Destr",
    "Flower_Destruction",
};

// Far below the level's bottom border at y = -1, where new copies wait.
constexpr Engine::Vector3 kParked{0, -100, 0};

}  // namespace

// An index past the table gives an empty view; the cast turns a negative value into a huge one,
// which the same check catches.
std::string_view ToString(EffectsEnum effect) {
    const auto index = static_cast<std::size_t>(effect);
    return index < kEffectNames.size() ? kEffectNames[index] : std::string_view{};
}

void PoolableObject::Init(PoolManager& PM) {
    _PM = &PM;
    particles = GetComponent<Engine::ParticleSystem>();
    anim = GetComponent<Engine::Animation>();
    // Taken from the object's name, which MakeCopy sets to the template name beforehand. It is the
    // key under which the copy later returns to its list.
    prefabName = gameObject().name();
    gameObject().SetActive(false);
    transform().SetParent(&PM.transform(), true);
    isActivated = false;
}

void PoolableObject::SetPosition(Engine::Vector3 position, float angle) {
    transform().SetPosition(position);
    transform().SetEulerAngles({0, 0, angle});
}

void PoolableObject::Activate() {
    gameObject().SetActive(true);
    // The numbered JellyfishBubble_ effects play one of two clips, each with an even chance.
    if (anim && prefabName.find("JellyfishBubble_") != std::string::npos)
        anim->Play(Engine::Random::Range(0, 2) == 0 ? "Jellyfish_nwe_destr" : "Jellyfish_rigtnwe_destr");
    isActivated = true;
    // A countdown left from an earlier start would otherwise end the new showing too soon.
    if (waitFoeDeactivate) StopRoutine(waitFoeDeactivate);
    waitFoeDeactivate = StartRoutine(WaitForDeActivate());
}

// Particles decide the length when present, otherwise an animated effect lasts timeToDeactivate;
// with neither there is no wait at all.
Engine::Routine PoolableObject::WaitForDeActivate() {
    if (particles)
        co_await Engine::WaitForSeconds(particles->duration());
    else if (anim)
        co_await Engine::WaitForSeconds(timeToDeactivate);
    // Listed as idle while isActivated is still true; nothing is awaited before Deactivate clears
    // it.
    if (_PM) _PM->DeActivate(prefabName, *this);
    Deactivate();
}

void PoolableObject::Deactivate() {
    gameObject().SetActive(false);
    isActivated = false;
}

PoolManager* PoolManager::Instance() {
    // Searched for only while the cached reference is empty.
    if (!_instance) _instance = Engine::FindObjectOfType<PoolManager>(true);
    return _instance.Get();
}

void PoolManager::Awake() {
    for (const std::string& name : prefabs) {
        // The list is created even if no copy can be made, so Activate still finds the pool and
        // can try again.
        auto& idle = objectsInPool[name];
        for (int i = 0; i < maxCount; ++i)
            if (PoolableObject* copy = MakeCopy(name)) idle.emplace_back(copy);
    }
}

PoolableObject* PoolManager::MakeCopy(const std::string& name) {
    Engine::GameObject* object = Engine::Instantiate(name, nullptr, true);
    if (!object) return nullptr;
    object->transform().SetPosition(kParked);
    // Must precede Init, which stores this name as the pool key; a clone's own name would not
    // match it.
    object->SetName(name);
    auto* copy = object->GetComponent<PoolableObject>();
    if (!copy) {
        Engine::Debug::LogError("The effect template '" + name + "' has no PoolableObject");
        // An object that cannot retire itself is of no use to the pool, so it is removed and the
        // caller gets null.
        Engine::Destroy(object);
        return nullptr;
    }
    copy->Init(*this);
    return copy;
}

void PoolManager::Activate(EffectsEnum name, Engine::Vector3 position, float angle) {
    const auto pool = objectsInPool.find(ToString(name));
    // Effects whose name is not among prefabs have no pool and show nothing.
    if (pool == objectsInPool.end()) return;
    auto& idle = pool->second;
    // References to destroyed copies go first, since the search below reads isActivated through
    // each entry.
    std::erase_if(idle, [](const Engine::Ref<PoolableObject>& copy) { return !copy; });
    Engine::Ref<PoolableObject> copy;
    // With all copies out the pool grows by one: if maxCount is 3, a fourth effect at the same
    // time makes a fourth copy, which joins the list when it ends.
    if (idle.empty()) {
        copy = MakeCopy(pool->first);
        if (!copy) return;
        idle.push_back(copy);
    } else {
        const auto ready = std::find_if(idle.begin(), idle.end(),
                                        [](const Engine::Ref<PoolableObject>& c) { return !c->isActivated; });
        if (ready == idle.end()) return;
        copy = *ready;
    }
    // Placed before it is shown, so it does not appear at its parking place or where it last
    // played.
    copy->SetPosition(position, angle);
    copy->Activate();
    // Off the idle list; an effect that ends at once has put itself back meanwhile, so only one entry goes.
    if (auto entry = std::find(idle.begin(), idle.end(), copy); entry != idle.end()) idle.erase(entry);
}

// Only puts the copy back on its list; hiding it is left to the copy's own Deactivate.
void PoolManager::DeActivate(const std::string& name, PoolableObject& effect) {
    if (auto pool = objectsInPool.find(name); pool != objectsInPool.end()) pool->second.emplace_back(&effect);
}

// Null means that the effect has no pool, an empty list that its copies are all in use. The
// pointer leads to the live list, which Activate and DeActivate change.
const std::vector<Engine::Ref<PoolableObject>>* PoolManager::IdleCopies(EffectsEnum name) const {
    const auto pool = objectsInPool.find(ToString(name));
    return pool == objectsInPool.end() ? nullptr : &pool->second;
}

// Creates a new object on each call, outside the pool, and passes on null if the template gives
// none.
Engine::GameObject* PoolManager::Make(const std::string& templateName, Engine::Vector3 position) {
    Engine::GameObject* object = Engine::Instantiate(templateName, nullptr, true);
    if (object) object->transform().SetPosition(position);
    return object;
}

Engine::GameObject* PoolManager::GetTurtle(int color, Engine::Vector3 position) {
    // The colour is used directly as an index into turtlesDestroy, so values outside the list are
    // logged and yield null.
    if (color < 0 || color >= static_cast<int>(turtlesDestroy.size())) {
        Engine::Debug::LogError("No flying turtle for colour " + std::to_string(color));
        return nullptr;
    }
    Engine::GameObject* turtle = Make(turtlesDestroy[color], position);
    if (turtle && parent) {
        turtle->transform().SetParent(&parent->transform(), true);
        turtle->transform().SetAsLastSibling();
    }
    return turtle;
}

Engine::GameObject* PoolManager::GetTurtleEffect() {
    // Created at the origin, as are the bubbles and the energy below; the caller has to place it.
    return Make(turtleEffectOpen, {});
}

Engine::GameObject* PoolManager::GetTurtleBubbles() {
    return Make(turtleBubbles, {});
}

Engine::GameObject* PoolManager::GetFlyEnergy() {
    return Make(flyEnergy, {});
}

Engine::GameObject* PoolManager::GetSpiritArrow(Engine::Vector3 position) {
    // Takes the first template of the list and gives null when the list is empty.
    return spiritArrows.empty() ? nullptr : Make(spiritArrows.front(), position);
}

Engine::GameObject* PoolManager::GetWhirlArrow(Engine::Vector3 position) {
    return whirlArrows.empty() ? nullptr : Make(whirlArrows.front(), position);
}

// Destroys the turtle instead of keeping it, in line with GetTurtle making a new one each time;
// null is ignored. The arrows below are handled the same way.
void PoolManager::ReturnToPoolTurtleDestroy(Engine::GameObject* turtle) {
    if (turtle) Engine::Destroy(turtle);
}

void PoolManager::ReturnToPoolSpiritArrow(Engine::GameObject* arrow) {
    if (arrow) Engine::Destroy(arrow);
}

void PoolManager::ReturnToPoolWhirlArrow(Engine::GameObject* arrow) {
    if (arrow) Engine::Destroy(arrow);
}

}  // namespace Bubble
