#pragma once

#include "core/dialog/Dialog.h"

/// Holds the player while something is awaited. It gives way to the next dialog, or gives up by itself.
class WaitDialog : public Dialog {
public:
    WaitDialog() : Dialog(DialogTypes::WAIT_DIALOG) {}

    void Update() override;

private:
    float m_lifeTime = 0;
    bool m_startHideByLifeTime = false;
};
