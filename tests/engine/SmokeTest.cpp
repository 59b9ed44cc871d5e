/*
 * Checks that a new TempDir has its folder on disk.
 */
#include <gtest/gtest.h>
#include "support/TempDir.h"
TEST(Smoke, TempDirExists) { TestSupport::TempDir d; EXPECT_TRUE(std::filesystem::exists(d.Path())); }
