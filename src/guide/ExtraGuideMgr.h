// ExtraGuideMgr: the entry of the parallel tips guide, which nothing calls yet.
#pragma once

class ExtraGuideMgr {
public:
    // With the preference "Main_Tips" 0 or missing, starts a tips trigger on its own (kept nowhere).
    static void ParallelStart();
};
