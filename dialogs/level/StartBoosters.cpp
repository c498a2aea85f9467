/*
 * Undoes the choice of start boosters by paying the receipt back and clearing the related globals.
 */
#include "dialogs/level/StartBoosters.h"

#include <utility>

#include "core/app/GameApp.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"

void CommonFunctions::RefundStartBoosters() {
    // Emptying the receipt while reading it makes a second call refund nothing.
    const StartBoostersReceipt receipt = std::exchange(Globals::gStartBoostersReceipt, {});
    if (receipt.coins > 0) Profile().ChangeCoinsCount(receipt.coins);
    for (const std::string& name : receipt.fromStock) Profile().ChangeBoosterCount(name, 1);
    Globals::gSpendInLevelResources.clear();
    Globals::gBoosterJokerActive = Globals::gBoosterRocketsActive = Globals::gBoosterComboShielActive = false;
}
