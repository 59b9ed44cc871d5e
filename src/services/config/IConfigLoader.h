#pragma once
// The source of table file bytes.
#include "services/file/FileMgr.h"

#include <map>
#include <string>

namespace Vantrel {

// Table class short name ("StageTable") to its file bytes, nothing where no file was found.
using ConfigBytesMap = std::map<std::string, FileBytes>;

class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;
    // `output` comes with every name present and no bytes; the loader fills in what it finds.
    virtual void GetAllConfigBytes(ConfigBytesMap& output) = 0;
    virtual FileBytes GetOneConfigBytes(const std::string& configName) = 0;
};

} // namespace Vantrel
