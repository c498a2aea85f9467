/*
 * Closes the dialog by itself once its summed frame time passes 15; the flag keeps later updates
 * from calling Close again.
 */
#include "core/dialog/WaitDialog.h"

#include "engine/base/Time.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kLongestWait = 15;
constexpr float kGiveUpDelay = 1;

}  // namespace

ENGINE_COMPONENT(WaitDialog);

void WaitDialog::Update() {
    Dialog::Update();
    m_lifeTime += engine::Time().Delta();
    if (m_lifeTime <= kLongestWait || m_startHideByLifeTime) return;
    m_startHideByLifeTime = true;
    Close(kGiveUpDelay);
}
