#pragma once

#include "engine/base/Service.h"

namespace engine {

/// Keeps and advances all tweens and delayed calls.
class TweenRunner : public Service<TweenRunner> {
public:
    /// Every completion that falls due fires once, in time order.
    void Advance(float seconds);
    int Count() const;
};

}  // namespace engine
