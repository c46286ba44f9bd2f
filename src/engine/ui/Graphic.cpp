/*
 * Keeps the shared list of enabled graphics that Live() hands out: enabling a graphic adds it,
 * disabling or destroying takes it out, with its position remembered in liveSlot_.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/SlotList.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {

// Never freed, so that graphics destroyed at exit can still leave it.
detail::SlotList<Graphic>& LiveList() {
    static detail::NoDestructor<detail::SlotList<Graphic>> list;
    return *list;
}

}  // namespace

Graphic::~Graphic() {
    // Also reached by a graphic that was never enabled, so Remove has to accept one that is not
    // listed.
    LiveList().Remove(*this, &Graphic::liveSlot_);
}

void Graphic::OnEnable() {
    LiveList().Add(*this, &Graphic::liveSlot_);
}

void Graphic::OnDisable() {
    LiveList().Remove(*this, &Graphic::liveSlot_);
    LiveList().Close(&Graphic::liveSlot_);
}

const std::vector<Graphic*>& Graphic::Live() {
    return LiveList().items;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace Engine::UI
