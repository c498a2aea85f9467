#pragma once

#include "engine/scene/Component.h"

/// Sends the game's one attribution event when its object starts.
class Cube : public engine::Component {
public:
    void Start() override;
};
