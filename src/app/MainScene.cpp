#include "app/MainScene.h"

void BuildMainScene() {
}
