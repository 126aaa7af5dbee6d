#include "store/qnContinent.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplContinents* const plContinents = new TplContinents;
