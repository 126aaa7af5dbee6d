#include "store/qnOfficial.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplOfficials* const plOfficials = new TplOfficials;
