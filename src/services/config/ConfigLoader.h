#pragma once
// Reads the table files of the current language: "TableData/<base>_<prefix>.bytes", else the
// language-neutral "TableData/<base>.bytes", through FileMgr (persistent "Res/" first, then the package).
#include "services/config/IConfigLoader.h"

namespace Vantrel {

class ConfigLoader : public IConfigLoader {
public:
    void GetAllConfigBytes(ConfigBytesMap& output) override;
    // "../Config/<name>.bytes" relative to the working folder.
    FileBytes GetOneConfigBytes(const std::string& configName) override;

    // The table name with every "Table" removed ("StageTable" gives "Stage").
    static std::string BaseName(const std::string& configName);
};

} // namespace Vantrel
