// FBCrashlytics: the app-analytics service's crash reporter, made when the analytics adapter starts; it
// reports on its own and nothing else talks to it.
#pragma once

class FBCrashlytics {
public:
    // The dependency check's status; 7 (unavailable for another reason) until one is stored.
    int dependencyStatus = 7;
    bool isFirebaseInitialized = false;
};
