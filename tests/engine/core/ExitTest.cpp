#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

Routine Forever() {
    while (true) co_await NextFrame();
}

// A component that keeps a routine and a tween running and holds a sound of its own.
class Busy : public Component {
public:
    void Start() override {
        StartRoutine(Forever());
        Tweens::Move(transform(), {5, 0, 0}, 100);
        gameObject().AddComponent<AudioSource>()->PlayOneShot(AudioClip::Register("exit_hum", 50));
    }
};

// A world of every kind of engine object, some of it held only by statics of this file.
void BuildWorld() {
    auto* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    keeper->AddComponent<Busy>();
    auto* music = GameObject::Create("Music", &keeper->transform())->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Register("exit_music", 60));
    music->SetLoop(true);
    music->Play();

    auto* body = GameObject::Create("Body");
    body->AddComponent<CircleCollider2D>();
    body->AddComponent<Rigidbody2D>();
    body->AddComponent<ParticleSystem>();
    body->AddComponent<Animator>();
    body->AddComponent<SkeletonAnimation>();
    body->AddComponent<Busy>();

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    GameObject::Create("Button", &canvas->transform())->AddComponent<UI::Button>();

    static std::shared_ptr<GameObject*> heldByAStatic = std::make_shared<GameObject*>(body);
    static Ref<GameObject> refByAStatic(canvas);
    TestSupport::Step(1.0f / 60.0f, 3);
}

// Leaving the process with objects, sounds, routines, tweens and bodies alive and no Application::Reset
// tears the engine down in whatever order the statics go: nothing may touch state already destroyed. Under
// AddressSanitizer a use after free makes the child fail.
TEST(ExitTest, ExitWithoutResetIsClean) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Debug::SetConsoleOutput(false);
        BuildWorld();
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
