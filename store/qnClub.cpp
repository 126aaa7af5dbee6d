#include "store/qnClub.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplClubs* const plClubs = new TplClubs;
