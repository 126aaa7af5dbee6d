#include "store/qnName.h"

void TplNames::Load() {
    FirstNames.Load();
    SecondNames.Load();
    CommonNames.Load();
}

// Created at start-up and never destroyed: every user reaches the same object.
TplNames* const plNames = new TplNames;
