#pragma once
// The builder of the game's entry scene "Main": the objects the game places there.

void BuildMainScene();
