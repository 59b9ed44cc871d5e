#pragma once
// The mini-games' classes for the type registry (panels by id, map components for the layouts), and the
// connection of their games to the stage flow.
#include "core/system/Type.h"

void RegisterMiniGameTypes(Vantrel::TypeList& list);

// Registers the game of each side-mission stage type with the stage flow.
void ConnectMiniGames();
