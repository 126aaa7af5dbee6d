#include "store/qnCity.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplCities* const plCities = new TplCities;
