/*
 * Supplies the default hit area, the object's rectangle, and compares the object with the current
 * selection.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace engine {

bool Control::Covers(Vec2 point) const {
    return GetObject().ContainsWorldPoint(point);
}

bool Control::IsSelected() const {
    return Ui().Selected() == &GetObject();
}

}  // namespace engine
