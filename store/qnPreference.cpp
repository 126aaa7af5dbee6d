#include "store/qnPreference.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplPreferences* const plPreferences = new TplPreferences;
