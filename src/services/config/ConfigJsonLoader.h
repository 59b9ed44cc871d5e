// Reads the JSON table files of the current language: "JsonData/<base>_<prefix>.json", else the
// language-neutral "JsonData/<base>.json", through FileMgr (persistent "Res/" first, then the package).
#pragma once

#include "services/config/ConfigLoader.h"

namespace Vantrel {

class ConfigJsonLoader : public ConfigLoader {
public:
    void GetAllConfigBytes(ConfigBytesMap& output) override;
};

} // namespace Vantrel
