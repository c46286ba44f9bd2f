#include "island/AnimationObject.h"

#include "island/Locations.h"

void AnimationObject::Start() {
    if (Locations* island = Locations::Instance(); island && island->LC)
        island->LC->AddAnimationObject(*this);
}
