// AppReview: the store's in-app review flow, run as a routine on the persistent application object so that it
// outlives the rating panel. Its errors are only logged.
#pragma once

#include "engine/Routine.h"

class AppReview {
public:
    // Starts the review routine and returns at once.
    static void PostReview();

private:
    // Requests the review flow, then launches it with the review info, waiting a frame at a time for each.
    static Engine::Routine OpenAndroidReview();
};
