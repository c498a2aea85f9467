/*
 * Shows a scroll view's position as a handle on a track and turns drags on it back into positions.
 * The view calls Follow from its Update, which places the handle; a press or drag sets the view's
 * position and leaves the handle to the next Follow.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/templates/Fields.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ENGINE_COMPONENT(Scrollbar);

namespace {

/// However long the content is, there must be something to take hold of.
constexpr float kSmallestHandle = 0.08f;

}  // namespace

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Add("handle", &Scrollbar::m_handle).Add("vertical", &Scrollbar::m_vertical);
}

void Scrollbar::SetHandleSize(float share) {
    m_handleSize = std::clamp(share, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::Follow(ScrollView& view, Vec2 visibleShare) {
    m_view = view;
    m_position = std::clamp(view.NormalizedPosition()[Axis()], 0.0f, 1.0f);
    const float share = visibleShare[Axis()];
    // Recomputed just when the share changes, as Follow would otherwise undo SetHandleSize at the
    // next call.
    if (std::exchange(m_visibleShare, share) != share) m_handleSize = std::max(share, kSmallestHandle);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!m_handle) return;
    const auto along = [this](Vec2 pair, float value) {
        pair[Axis()] = value;
        return pair;
    };
    // Anchors alone span the handle: a size of 0.25 at position 0.5 runs from 0.375 to 0.625. Size
    // delta and offset are zeroed along the track so that they add nothing.
    m_handle->SetAnchors(along(m_handle->AnchorMin(), HandleStart()),
                         along(m_handle->AnchorMax(), HandleStart() + m_handleSize));
    m_handle->SetSizeDelta(along(m_handle->SizeDelta(), 0));
    m_handle->SetAnchoredPosition(along(m_handle->AnchoredPosition(), 0));
}

float Scrollbar::TrackShareAt(Vec2 point) const {
    const Object& track = m_handle && m_handle->Parent() ? *m_handle->Parent() : GetObject();
    const Rect rect = track.LocalRect();
    return (track.ToLocal(point) - rect.min)[Axis()] / std::max(rect.Size()[Axis()], 1.0f);
}

void Scrollbar::OnPress(Vec2 point) {
    m_grip = TrackShareAt(point) - HandleStart();
    if (m_grip < 0 || m_grip > m_handleSize) m_grip = m_handleSize / 2;  // Beside the handle: it jumps there.
    OnDrag(point);
}

void Scrollbar::OnDrag(Vec2 point) {
    // A handle that fills the track has no way to go, and the division below would be by zero.
    if (!m_view || m_handleSize >= 1) return;
    Vec2 position = m_view->NormalizedPosition();
    // Undoes HandleStart: a start of 0.375 with a size of 0.25 gives 0.375 / 0.75 = 0.5. The other
    // axis keeps the value just read.
    position[Axis()] = std::clamp((TrackShareAt(point) - m_grip) / (1 - m_handleSize), 0.0f, 1.0f);
    m_view->SetNormalizedPosition(position);
}

}  // namespace engine
