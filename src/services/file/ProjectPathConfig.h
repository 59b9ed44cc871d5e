#pragma once
// Paths of the content pipeline: the asset-bundle export folder, the asset table file name, and the tool
// scripts the authoring tools run. The instance is the settings asset "Config/ProjectPathConfig" of the
// built-in resources folder (a JSON object of the fields below); the defaults stand where it is silent.
#include <string>

namespace Vantrel {

class ProjectPathConfig {
public:
    static constexpr const char* m_ABRelativePath = "AssetBundles/";
    static constexpr const char* m_ExportABConfigFile = "asset_bindle_config.bin";

    std::string m_BuildCodeWinShell = "table/gen_code.bat";
    std::string m_BuildTxtDataWinShell = "table/output_txt.bat";
    std::string m_BuildLrgDataWinShell = "table/output_xc.bat";
    std::string m_BuildCodeLinuxShell = "table/gen_code.sh";
    std::string m_BuildTxtDataLinuxShell = "table/output_txt.sh";
    std::string m_BuildLrgDataLinuxShell = "table/output_xc.sh";
    std::string m_ProjectToolsFolder = "/../../../Tools/";

    // The settings asset, loaded on first use and kept; null while it is missing or not such settings (the
    // next call tries again).
    static const ProjectPathConfig* S();

    static std::string exportRootFolder() { return "StreamingAssets/AssetBundles/"; }
    // The folder asset bundles are read from.
    static std::string absExportRootFolder();
    static std::string abConfigfileName() { return m_ExportABConfigFile; }

    // The fields of S(); the defaults while there is no settings asset.
    static std::string buildCodeWinShell();
    static std::string buildTxtDataWinShell();
    static std::string buildLrgDataWinShell();
    static std::string buildCodeLinuxShell();
    static std::string buildTxtDataLinuxShell();
    static std::string buildLrgDataLinuxShell();
    // The application data path followed by m_ProjectToolsFolder.
    static std::string projectToolsFolder();
};

} // namespace Vantrel
