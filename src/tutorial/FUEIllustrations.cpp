/*
 * Builds a small animated picture of a wall shot out of anchored pieces and moves the shot along
 * its path. Register files the builder under its template name, and BuildWalls then fills an
 * object with the field, the bubbles, an IllustrationShot and a looping clip. The clip serves as a
 * clock: each LateUpdate turns its time into a position on the path.
 */
#include "tutorial/FUEIllustrations.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace FUE {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr float kBubble = 0.12f;  // of the rect's width
constexpr float kWall = 0.03f;
constexpr float kClipSeconds = 2.4f;

}  // namespace

GameObject& FUEIllustrations::Piece(GameObject& parent, const std::string& name, const std::string& sprite,
                                    Engine::Color color, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* piece = GameObject::Create(name, &parent.transform());
    Engine::Transform& t = piece->transform();
    t.MakeRect();
    t.SetAnchorMin(anchorMin);
    t.SetAnchorMax(anchorMax);
    // With no size delta and no offset the rect is exactly the area between the anchors, so the
    // piece scales with its parent.
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
    auto* image = piece->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // Keeps the picture from catching taps meant for the popup.
    image->SetRaycastTarget(false);
    return *piece;
}

GameObject& FUEIllustrations::Bubble(GameObject& parent, const std::string& name, int color, Vector2 centre,
                                     float aspect) {
    // The height is stretched by the aspect to keep the bubble round: at aspect 2 it spans 0.12 of
    // the width and 0.24 of the height, which is 24 by 24 in a 200 by 100 rect.
    const float half = kBubble / 2;
    return Piece(parent, name, kBubbleSprite + std::to_string(color), Engine::Color::white(),
                 {centre.x - half, centre.y - half * aspect}, {centre.x + half, centre.y + half * aspect});
}

namespace {

// The field between two walls, a row of bubbles at the top with a gap on the right that only a shot off
// the left wall reaches, and the shot travelling there and back again.
void BuildWalls(GameObject& root) {
    Engine::Transform& t = root.transform();
    t.MakeRect();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
    // The popup's illustration area is about twice as wide as high.
    constexpr float kAspect = 2.0f;
    using Parts = FUEIllustrations;
    Parts::Piece(root, "Field", "", {0.05f, 0.07f, 0.12f, 1}, {0.2f, 0}, {0.8f, 1});
    Parts::Piece(root, "LeftWall", "", {0.85f, 0.88f, 0.95f, 1}, {0.2f - kWall, 0}, {0.2f, 1});
    Parts::Piece(root, "RightWall", "", {0.85f, 0.88f, 0.95f, 1}, {0.8f, 0}, {0.8f + kWall, 1});
    // Centres fall at 0.26, 0.38, 0.50 and 0.62, with colours 1, 2, 3, 1. The last bubble ends at
    // 0.68, leaving a gap one bubble wide before the wall at 0.8.
    for (int i = 0; i < 4; ++i)
        Parts::Bubble(root, "Bubble_" + std::to_string(i), 1 + i % 3,
                      {0.26f + 0.12f * static_cast<float>(i), 0.86f}, kAspect);
    auto* shot = root.AddComponent<IllustrationShot>();
    shot->shot = &Parts::Bubble(root, "Shot", 3, {0.5f, 0.12f}, kAspect);
    // At x 0.26 the shot's left edge is at 0.20 and just touches the wall; the end, x 0.74, is the
    // middle of the gap. Changing kBubble or the walls means changing these points too.
    shot->path = {{0.5f, 0.12f}, {0.26f, 0.45f}, {0.74f, 0.86f}};
    auto* clip = root.AddComponent<Engine::Animation>();
    clip->AddClip({"Walls", kClipSeconds, Engine::WrapMode::Loop});
}

}  // namespace

std::vector<std::string> FUEIllustrations::Register() {
    static bool registered = false;
    Engine::Application::AddResetHandler("tutorial illustrations", [] { registered = false; });
    if (!registered) {
        Engine::Templates::Register(kWalls, BuildWalls);
        registered = true;
    }
    return {kWalls};
}

std::optional<float> IllustrationShot::Progress() const {
    if (const auto* clip = gameObject().GetComponent<Engine::Animation>(); clip && clip->clip()) {
        // The lower bound keeps a clip of length zero from dividing by zero. For a 2.4 second clip
        // at time 3.0 the result is 0.6 / 2.4 = 0.25.
        const float length = std::max(clip->clip()->length, 0.01f);
        return std::fmod(clip->time(), length) / length;
    }
    if (const auto* animator = gameObject().GetComponent<Engine::Animator>()) {
        const Engine::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo();
        // The whole part counts finished loops, so 2.25 becomes 0.25.
        if (playing.IsName(state)) return playing.normalizedTime - std::floor(playing.normalizedTime);
    }
    return std::nullopt;
}

void IllustrationShot::LateUpdate() {
    const std::optional<float> progress = Progress();
    if (!shot || path.size() < 2 || !progress) return;
    // Each leg of the path takes an equal share of the cycle.
    const float share = *progress * static_cast<float>(path.size() - 1);
    // The cap keeps leg + 1 inside the path even if the share reaches the last point. With three
    // points, progress 0.75 gives share 1.5: leg 1, halfway along it.
    const std::size_t leg = std::min(static_cast<std::size_t>(share), path.size() - 2);
    const float along = share - static_cast<float>(leg);
    const Vector2 from = path[leg], to = path[leg + 1];
    const Vector2 at{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
    Engine::Transform& t = shot->transform();
    // The size is taken from the current anchors, so only the centre moves.
    const Vector2 half{(t.anchorMax().x - t.anchorMin().x) / 2, (t.anchorMax().y - t.anchorMin().y) / 2};
    t.SetAnchorMin({at.x - half.x, at.y - half.y});
    t.SetAnchorMax({at.x + half.x, at.y + half.y});
}

}  // namespace FUE
