/*
 * Flies a copy of a coin picture along a curve and pays its coins on landing. Load promises the
 * amount to the profile before the flight starts, and Pay turns that promise into a payment,
 * whether it is called by the landing, by quitting or by the destruction of the copy.
 */
#include "core/board/FlyingCoins.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Motion.h"

using engine::Object;

namespace {

constexpr float kCurveAngle = 90;
constexpr float kCurveShare = 0.2f;

}  // namespace

FlyingCoins& FlyingCoins::Load(Object& coin, int coinsCount, std::string_view placement) {
    auto& coins = coin.Add<FlyingCoins>();
    coins.m_coinsCount = coinsCount;
    coins.m_placement = placement;
    Profile().PromiseCoins(coinsCount);
    return coins;
}

void FlyingCoins::FlyCopy(const Object& coinObj, Object* layer, engine::Vec2 target, int coinsCount,
                          std::string_view placement, float flightTime) {
    Object& coin = coinObj.Clone(layer ? layer : coinObj.Parent());
    if (layer) coin.SetLocalScale(1);
    coin.SetWorldPosition(coinObj.WorldPosition());
    FlyingCoins& coins = Load(coin, coinsCount, placement);
    const auto path = CommonFunctions::BuildFlyCurve(coin.WorldPosition(), target, kCurveAngle, kCurveShare, 2);
    engine::Tween(coin).MoveAlong(path, flightTime).OnComplete([&coin, &coins] {
        coins.Pay();
        coin.SetActive(false);
        coin.Destroy();
    });
}

void FlyingCoins::Pay() {
    // Emptying the count first makes repeated calls harmless: after a landing has paid, the call
    // from OnDestroy finds 0 and does nothing.
    const int count = std::exchange(m_coinsCount, 0);
    if (count > 0 && Globals::gGameApp) Profile().PayPromisedCoins(count, m_placement);
}
