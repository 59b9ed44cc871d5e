#pragma once
// A play fixture that takes pictures: skipped unless QUORVANE_SCREENSHOTS names a folder, it launches at a
// larger frame, and Shot(name) saves the frame there as a PNG file.
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

template <class Play> class GalleryOf : public Play {
protected:
    void SetUp() override {
        const auto folder = TestSupport::ScreenshotFolder();
        if (!folder) GTEST_SKIP() << "QUORVANE_SCREENSHOTS names no folder";
        m_Out = *folder;
        this->frame = {375, 667};
        Play::SetUp();
    }
    void Shot(const std::string& name) {
        EXPECT_TRUE(this->app->app().SaveScreenshot((m_Out / name).string())) << name;
    }

private:
    std::filesystem::path m_Out;
};
