#include "store/qnNation.h"

// Created at start-up and never destroyed: every user reaches the same object.
TplNations* const plNations = new TplNations;
