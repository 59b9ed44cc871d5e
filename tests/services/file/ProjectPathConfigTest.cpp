/*
 * Tests that the project path settings use built-in defaults while their JSON asset is missing,
 * and take its fields once it has been written.
 */
#include "services/file/ProjectPathConfig.h"
#include "services/config/TestPackage.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Vantrel::ProjectPathConfig;

TEST(ProjectPathConfig, DefaultsUntilTheSettingsAssetIsThereThenItsFields) {
    TestSupport::TempDir package;
    Engine::AppOptions options;
    options.packageDir = package.Str();
    TestSupport::HeadlessApp app(options);

    EXPECT_EQ(ProjectPathConfig::S(), nullptr);
    EXPECT_EQ(ProjectPathConfig::buildTxtDataLinuxShell(), "table/output_txt.sh");
    EXPECT_EQ(ProjectPathConfig::projectToolsFolder(), package.Str() + "/../../../Tools/");
    EXPECT_EQ(ProjectPathConfig::abConfigfileName(), "asset_bindle_config.bin");

    // Sets two fields only, so buildCodeLinuxShell must keep its default even after the asset has
    // been loaded.
    const std::string settings =
        R"({"m_BuildLrgDataLinuxShell": "tools/xc.sh", "m_ProjectToolsFolder": "/T/"})";
    ConfigTest::WriteFile(package.Path() / "Resources/Config/ProjectPathConfig.json",
                          std::vector<uint8_t>(settings.begin(), settings.end()));
    // An ASSERT, since without the asset the checks below would only compare defaults.
    ASSERT_NE(ProjectPathConfig::S(), nullptr) << "a missing asset is looked for again";
    EXPECT_EQ(ProjectPathConfig::buildLrgDataLinuxShell(), "tools/xc.sh");
    EXPECT_EQ(ProjectPathConfig::buildCodeLinuxShell(), "table/gen_code.sh");
    // The folder is appended to the package directory, even when it starts with a slash.
    EXPECT_EQ(ProjectPathConfig::projectToolsFolder(), package.Str() + "/T/");
}

} // namespace
