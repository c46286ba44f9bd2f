/*
 * Handles a component's memory, its enabled switch and its exit from the world's bookkeeping. Each
 * allocation has a header naming its pool, or null for the heap, which operator delete reads to
 * return the block to its source. Enabling and disabling are passed to World, and the base update
 * methods ask World to drop the component from the matching list.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/BlockPool.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

namespace {
// The header is as long as the strictest standard alignment, so the object behind it stays as well
// aligned as the block itself.
void* AfterHeader(void* block, detail::BlockPool* pool) {
    *static_cast<detail::BlockPool**>(block) = pool;
    return static_cast<std::byte*>(block) + Component::kPoolHeader;
}
}  // namespace

void* Component::operator new(std::size_t size) {
    return AfterHeader(::operator new(size + kPoolHeader), nullptr);
}

// The requested size is ignored, so the pool's blocks must already have room for the object plus
// kPoolHeader.
void* Component::operator new(std::size_t /*size*/, detail::BlockPool& pool) {
    return AfterHeader(pool.Allocate(), &pool);
}

void Component::operator delete(void* memory) {
    if (!memory) return;
    void* block = static_cast<std::byte*>(memory) - kPoolHeader;
    if (detail::BlockPool* pool = *static_cast<detail::BlockPool**>(block))
        pool->Free(block);
    else
        ::operator delete(block);
}

// Called by the language when a constructor throws after a pool allocation. The header is already
// written by then, so the ordinary delete finds the pool.
void Component::operator delete(void* memory, detail::BlockPool& /*pool*/) {
    operator delete(memory);
}

Component::Component() = default;
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    if (slot_ != SIZE_MAX) World::UnregisterComponent(*this);
    if (firstRoutine_) detail::Routines::Orphan(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

// The flag is stored first and in every case; World is told only when the component sits on an
// active object and is not dying.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || dying_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        World::ActivateComponent(*this);
    else
        World::DeactivateComponent(*this, false);
}

bool Component::isActiveAndEnabled() const {
    return onEnableCalled_;
}

void Component::Update() {
    World::DropUpdate(*this);
}

void Component::LateUpdate() {
    World::DropLateUpdate(*this);
}

void Component::FixedUpdate() {
    World::DropFixedUpdate(*this);
}

// A second handler for the same message replaces the first.
void Component::RegisterMessage(std::string message, MessageHandler handler) {
    if (!messages_) messages_ = std::make_unique<std::map<std::string, MessageHandler, std::less<>>>();
    (*messages_)[std::move(message)] = std::move(handler);
}

}  // namespace Engine
