#pragma once
// Loads the ten record lists from the open savegame, in the load command's order.
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

namespace testing_support {

inline void LoadAllLists() {
    plContinents->Load();
    plOfficials->Load();
    plNames->Load();
    plCities->Load();
    plNations->Load();
    plClubs->Load();
    plClubComps->Load();
    plStaffs->Load();
    plPreferences->Load();
    plStadiums->Load();
}

} // namespace testing_support
