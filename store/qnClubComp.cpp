#include "store/qnClubComp.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplClubComps* const plClubComps = new TplClubComps;
