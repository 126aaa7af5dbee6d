#include "store/qnStadium.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplStadiums* const plStadiums = new TplStadiums;
