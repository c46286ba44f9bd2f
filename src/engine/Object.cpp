#include "engine/Object.h"

namespace Engine {

namespace {
std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    life_->alive = false;
}

}  // namespace Engine
