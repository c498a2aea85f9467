#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Object;
struct TweenState;

/// Keeps and advances all tweens and delayed calls.
class TweenRunner : public Service<TweenRunner> {
public:
    TweenRunner();
    ~TweenRunner();

    /// Every completion that falls due fires once, in time order.
    void Advance(float seconds);
    int Count() const;

    TweenState& Add();
    void CancelAll(const Object& target);
    bool HasAny(const Object& target) const;

private:
    void DropDead();

    /// Oldest first.
    std::vector<std::unique_ptr<TweenState>> m_tweens;
};

}  // namespace engine
