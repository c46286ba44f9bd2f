#pragma once

#include <string>

#include "engine/Component.h"

// An image placed by its sprite's pivot: a new sprite sits with its pivot on the image's anchor.
class UIImageWithAnchor : public Engine::Component {
public:
    bool ignoreX = false;
    bool ignoreY = false;

    // The sprite on the image of this object at its native size; the anchored position moves the sprite's
    // pivot onto the anchor, keeping x or y where ignored. A sprite the table does not know leaves the
    // position as it was.
    void SetSprite(const std::string& sprite);
};
