#include "table/lockers/CardLocker.h"

#include "engine/templates/Fields.h"

ENGINE_COMPONENT(CardLocker);

void CardLocker::Describe(engine::Fields<CardLocker>& fields) {
    fields.AddEvent("LockerAddCardAction", &CardLocker::OnAddCardEvent);
}
void CardLocker::OnAddCardEvent(std::string_view) {}
